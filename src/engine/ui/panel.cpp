/*
 * Measures a container by its children and then places them in a row, a column, a grid or a stack.
 * Widths come first, because a child's height may depend on the width it gets. Measuring and
 * placing use the same helpers, `Flow`, `WidthsInRow` and `WidthInColumn`, so a change to one of
 * these reaches both. Anchored children take no part in the flow and are placed afterwards. The y
 * axis points up, so rows and columns are filled from the top by counting down from `max.y`.
 */
#include "engine/ui/panel.h"

#include "engine/assets/registry.h"
#include "engine/ui/painter.h"

#include <numeric>

namespace quayvale::inline engine {
namespace {

// The layout given here is a starting value; a `layout` in the template still replaces it in
// `Describe`.
template <PanelLayout Layout>
struct PanelOf final : Panel {
    PanelOf() : Panel(Layout) {}
};

const ObjectKind<Panel> nodeKind("Node");
const ObjectKind<PanelOf<PanelLayout::Row>> rowKind("Row");
const ObjectKind<PanelOf<PanelLayout::Column>> columnKind("Column");
const ObjectKind<PanelOf<PanelLayout::Grid>> gridKind("Grid");

/// How much of the room the growing children keep when their neighbours would take it all.
constexpr float ShareKeptForGrowing = 0.4f;

// Whatever is neither Start nor End gets half, so a stretched child that a limit keeps smaller is
// centred. Negative room works as well: at -20, a centred child hangs out by 10 on both sides.
float Lead(Alignment alignment, float spare) {
    return spare * (alignment == Alignment::Start ? 0 : alignment == Alignment::End ? 1 : 0.5f);
}

template <class Values>
float Sum(const Values& values) {
    return std::accumulate(values.begin(), values.end(), 0.0f);
}

} // namespace

Panel::Panel(PanelLayout layout, bool raycastTarget) : Graphic(Color::Clear(), raycastTarget), _layout(layout) {}

void Panel::Describe(Fields& fields) {
    Graphic::Describe(fields);
    _hasBox = fields.Has("color") || fields.Has("border");
    if (_hasBox) {
        _box.Describe(fields);
    }
    fields("layout", _layout);
    // The default alignment depends on the layout, so the layout has to be read before this, and
    // `align` after it.
    _align = _layout == PanelLayout::Column ? Alignment::Stretch : Alignment::Center;
    fields("padding", _padding);
    fields("gap", _gap);
    fields("align", _align);
    fields("justify", _justify);
    fields("cell", _cellSize);
    fields("columns", _columns);
    // `GridRows` and `ArrangeGrid` divide by the number of columns.
    if (_columns < 1) {
        fields.Source().Fail("a grid needs at least one column");
    }
}

void Panel::Paint(Painter& painter) {
    if (_hasBox) {
        _box.Paint(painter, Bounds(), GetColor());
    }
}

// Children that are switched off or anchored are left out, so they take neither room nor a gap.
// The test looks at the child's own switch, so a panel under a hidden parent still measures the
// same.
Panel::Elements Panel::Flow() const {
    Elements flow;
    for (const SceneObject* child : Object().Children()) {
        auto* element = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
        if (element != nullptr && !element->IsAnchored()) {
            flow.push_back(element);
        }
    }
    return flow;
}

Insets Panel::Padding() const {
    // The lip of the box is counted as bottom padding, which keeps the content above it.
    return {_padding.left, _padding.top, _padding.right, _padding.bottom + _box.lip};
}

float Panel::Gaps(int axis, int count) const {
    // Three children have two gaps; none at all must give 0 and not -1.
    return _gap[axis] * static_cast<float>(std::max(count - 1, 0));
}

int Panel::GridRows(int count) const {
    // Rounds up, so that 7 children in 3 columns take 3 rows.
    return (count + _columns - 1) / _columns;
}

// A row adds up its children, while a column or a stack takes the widest. A grid is as wide as its
// columns even when it has fewer children than that.
float Panel::ContentWidth() {
    const Elements flow = Flow();
    if (_layout == PanelLayout::Grid) {
        return Padding().Total().x + _cellSize.x * static_cast<float>(_columns) + Gaps(0, _columns);
    }
    const bool inRow = _layout == PanelLayout::Row;
    float width = inRow ? Gaps(0, std::ssize(flow)) : 0;
    for (RectTransform* child : flow) {
        const float outer = child->PreferredWidth() + child->_margin.Total().x;
        width = inRow ? width + outer : std::max(width, outer);
    }
    return Padding().Total().x + width;
}

float Panel::ContentHeight(float width) {
    const Elements flow = Flow();
    if (_layout == PanelLayout::Grid) {
        const int rows = GridRows(std::ssize(flow));
        return Padding().Total().y + _cellSize.y * static_cast<float>(rows) + Gaps(1, rows);
    }
    const float room = width - Padding().Total().x;
    // In a row the children share the width, so it must be settled among them before any height
    // can be asked for.
    const Extents widths = _layout == PanelLayout::Row ? WidthsInRow(flow, room) : Extents();
    const bool inColumn = _layout == PanelLayout::Column;
    float height = inColumn ? Gaps(1, std::ssize(flow)) : 0;
    for (std::size_t index = 0; index < flow.size(); ++index) {
        RectTransform& child = *flow[index];
        const float childWidth = widths.empty() ? WidthInColumn(child, room) : widths[index];
        const float outer = child.PreferredHeight(childWidth) + child._margin.Total().y;
        height = inColumn ? height + outer : std::max(height, outer);
    }
    return Padding().Total().y + height;
}

// A given width stands even if it overflows. Otherwise the child fills the room less its margins,
// or takes at most what it prefers when the column does not stretch. A stack always fills,
// whatever its alignment.
float Panel::WidthInColumn(RectTransform& child, float room) const {
    if (child.GivenExtent(0)) {
        return child.PreferredWidth();
    }
    const float available = room - child._margin.Total().x;
    const bool stretches = _layout == PanelLayout::Stack || _align == Alignment::Stretch;
    return child.Limit(0, stretches ? available : std::min(child.PreferredWidth(), available));
}

Panel::Extents Panel::WidthsInRow(const Elements& flow, float room) const {
    Extents widths;
    for (RectTransform* child : flow) {
        widths.push_back(child->PreferredWidth());
    }
    Share(flow, 0, room, widths);
    return widths;
}

// The heights are asked for at the width `ArrangeColumn` will later use, then fitted to the room.
Panel::Extents Panel::HeightsInColumn(const Elements& flow, const Vec2& room) const {
    Extents heights;
    for (RectTransform* child : flow) {
        heights.push_back(child->PreferredHeight(WidthInColumn(*child, room.x)));
    }
    Share(flow, 1, room.y, heights);
    return heights;
}

// Divides the room along one axis; `extents` comes in with the preferred sizes and leaves with the
// final ones. Children with a `_grow` weight split what the others leave, and the others can be
// made to shrink, though not below their minimum. A child with a given extent has no slack and
// keeps its size.
void Panel::Share(const Elements& flow, int axis, float room, Extents& extents) const {
    float spare = room - Gaps(axis, std::ssize(flow));
    float weights = 0;
    float wanted = 0;
    Extents slack(flow.size());
    for (std::size_t index = 0; index < flow.size(); ++index) {
        const RectTransform& child = *flow[index];
        weights += child._grow;
        spare -= child._margin.Total()[axis];
        if (child._grow > 0) {
            wanted += extents[index];
        } else {
            spare -= extents[index];
            slack[index] = child.GivenExtent(axis) ? 0 : extents[index] - child._minSize[axis];
        }
    }

    const float allSlack = Sum(slack);
    // Take a room of 300 with a gap of 10, a child of 250 that may shrink to 100, and a growing
    // one that wants 200. The spare room is 40, but the growing child keeps up to 0.4 of 300, so
    // the other yields 80: they end at 120 and 170. With nothing growing, `wanted` is 0 and only
    // an overflow is taken back.
    const float yielded = Clamp(std::min(wanted, room * ShareKeptForGrowing) - spare, 0.0f, allSlack);
    for (std::size_t index = 0; index < flow.size(); ++index) {
        const RectTransform& child = *flow[index];
        if (child._grow > 0) {
            // What a limit cuts off here is not shared out again, so the children may fill less
            // than the room; `_justify` then places them in it.
            extents[index] = child.Limit(axis, (spare + yielded) * child._grow / weights);
        } else if (yielded > 0.01f) {
            // Children give in proportion to their slack. `yielded` is capped by `allSlack`, so
            // the divisor is above zero here.
            extents[index] -= yielded * slack[index] / allSlack;
        }
    }
}

void Panel::ArrangeChildren() {
    const Rect area = Padding().Shrink(Bounds());
    switch (_layout) {
    case PanelLayout::Row: ArrangeRow(Flow(), area); break;
    case PanelLayout::Column: ArrangeColumn(Flow(), area); break;
    case PanelLayout::Grid: ArrangeGrid(Flow(), area); break;
    case PanelLayout::Stack: break;
    }
    // The second pass reaches what the flow left out. Anchored children are placed in the full
    // bounds, over the padding, while the others in a stack get the padded area. A child that is
    // no element is passed through, so that elements below it are arranged too.
    for (std::size_t index = 0; index < Object().Children().size(); ++index) {
        const SceneObject& child = *Object().Children()[index];
        auto* element = child.GetComponent<RectTransform>();
        if (element == nullptr) {
            ArrangeBelow(child, {});
        } else if (element->IsAnchored() || _layout == PanelLayout::Stack) {
            element->ArrangeByAnchors(element->IsAnchored() ? Bounds() : area);
        }
    }
}

void Panel::ArrangeRow(const Elements& flow, const Rect& area) const {
    const Extents widths = WidthsInRow(flow, area.Size().x);
    float used = Sum(widths) + Gaps(0, std::ssize(flow));
    for (const RectTransform* child : flow) {
        used += child->_margin.Total().x;
    }
    float x = area.min.x + Lead(_justify, area.Size().x - used);
    for (std::size_t index = 0; index < flow.size(); ++index) {
        RectTransform& child = *flow[index];
        const Rect room = child._margin.Shrink(area);
        float height = child.PreferredHeight(widths[index]);
        if (!child.GivenExtent(1)) {
            height = child.Limit(1, _align == Alignment::Stretch ? room.Size().y : std::min(height, room.Size().y));
        }
        // The corner is the lower left one, but alignment counts from the top, so Start means the
        // top. In a room from 0 to 100, a centred child of 40 has a lead of 30 and its corner at
        // 30.
        const Vec2 corner(x + child._margin.left, room.max.y - Lead(_align, room.Size().y - height) - height);
        child.ArrangeInto(corner, {widths[index], height});
        x += widths[index] + child._margin.Total().x + _gap.x;
    }
}

void Panel::ArrangeColumn(const Elements& flow, const Rect& area) const {
    const Extents heights = HeightsInColumn(flow, area.Size());
    float used = Sum(heights) + Gaps(1, std::ssize(flow));
    for (const RectTransform* child : flow) {
        used += child->_margin.Total().y;
    }
    // `y` is the top edge of the next child's margin. With Start it begins at the top of the area,
    // and it drops by height, margins and gap.
    float y = area.max.y - Lead(_justify, area.Size().y - used);
    for (std::size_t index = 0; index < flow.size(); ++index) {
        RectTransform& child = *flow[index];
        const Rect room = child._margin.Shrink(area);
        const float width = WidthInColumn(child, area.Size().x);
        const Vec2 corner(room.min.x + Lead(_align, room.Size().x - width), y - child._margin.top - heights[index]);
        child.ArrangeInto(corner, {width, heights[index]});
        y -= heights[index] + child._margin.Total().y + _gap.y;
    }
}

void Panel::ArrangeGrid(const Elements& flow, const Rect& area) const {
    const float width = _cellSize.x * static_cast<float>(_columns) + Gaps(0, _columns);
    // The grid is aligned sideways as a whole, by its full number of columns, so a short last row
    // still starts at the left.
    const Vec2 first(area.min.x + Lead(_align, area.Size().x - width), area.max.y - _cellSize.y);
    for (int index = 0; index < std::ssize(flow); ++index) {
        // With 3 columns, index 4 is column 1 of row 1: for cells of 80 and gaps of 10, 90 to the
        // right and 90 down. Children are handed the cell size, whatever they prefer.
        flow[index]->ArrangeInto(first + Vec2(index % _columns, -(index / _columns)) * (_cellSize + _gap), _cellSize);
    }
}

} // namespace quayvale::inline engine
