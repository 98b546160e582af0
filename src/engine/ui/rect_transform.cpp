/*
 * Lays out and paints a tree of rectangles lazily. A change climbs from its element to the top of
 * the tree, marking each one stale and dropping its measured sizes. When a size or a box is asked
 * for, the root is found and arranged: each element takes its place from its anchors or its
 * parent's layout, measures its content where no size is given, and then arranges what it holds.
 * Positions are kept as an offset from an origin that layout moves, so an element moved by code
 * keeps its offset. Painting walks the same tree using the rectangles of the last layout.
 */
#include "engine/ui/rect_transform.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"

namespace quayvale::inline engine {
namespace {

const ComponentType<LayoutElement> layoutElementType;

struct NamedAnchor {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// With y up, 1 is the top edge. Equal corners make a point that the element hangs from; corners
// that differ on an axis make it stretch along that axis, so "fill-top" spans the width but sits
// on the top edge.
constexpr NamedAnchor NamedAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},       {"fill-y", {0.5f, 0}, {0.5f, 1}},
};

} // namespace

// Two numbers are tried first: "16 8" gives 16 left and right, 8 top and bottom. Otherwise four
// are read as left, top, right, bottom. The value is overwritten even when this returns false.
bool ParseField(std::string_view text, Insets& value) {
    if (Vec2 pair{}; ParseField(text, pair)) {
        value = {pair.x, pair.y, pair.x, pair.y};
        return true;
    }
    Vec4 sides{};
    const bool parsed = ParseField(text, sides);
    value = {sides.x, sides.y, sides.z, sides.w};
    return parsed;
}

void RectTransform::Describe(Fields& fields) {
    // The anchor comes first because a named one also sets the pivot, which an explicit "pivot"
    // read afterwards must be able to override.
    DescribeAnchor(fields);
    DescribePlace(fields);
    fields("clip", _clip);
    Bind(fields, "visible", &RectTransform::SetVisible);
    Bind(fields, "opacity", &RectTransform::SetOpacity);
    Bind<bool>(fields, "grey", [this](bool grey) { _grey = grey; });
    Bind<float>(fields, "zoom", [this](float zoom) { Object().SetLocalScale(Vec3(zoom)); });
    Bind<float>(fields, "turn", [this](float degrees) { Object().SetLocalEulerAngles({0, 0, degrees}); });
    Bind<std::string>(fields, "rename", [this](const std::string& name) { Object().SetName(name); });
}

void RectTransform::DescribeAnchor(Fields& fields) {
    std::string anchor;
    fields("anchor", anchor);
    // Without an anchor the element stays unanchored, and so is left to its parent's layout.
    if (anchor.empty()) {
        return;
    }
    if (const auto* named = std::ranges::find(NamedAnchors, anchor, &NamedAnchor::name);
        named != std::end(NamedAnchors)) {
        SetAnchors(named->min, named->max);
        // The pivot goes to the middle of the named area: "top-left" gives (0, 1) and "fill-left"
        // gives (0, 0.5). Anchors written as numbers leave the pivot alone.
        _pivot = (named->min + named->max) * 0.5f;
    } else if (Vec2 point{}; ParseField(anchor, point)) {
        SetAnchors(point, point);
    } else if (Vec4 area{}; ParseField(anchor, area)) {
        SetAnchors({area.x, area.y}, {area.z, area.w});
    } else {
        fields.Source().Fail(fmt::format("\"{}\" is no anchor", anchor));
    }
}

void RectTransform::DescribePlace(Fields& fields) {
    fields("pivot", _pivot);
    fields("margin", _margin);
    fields("grow", _grow);
    fields("minWidth", _minSize.x);
    fields("maxWidth", _maxSize.x);
    fields("minHeight", _minSize.y);
    fields("maxHeight", _maxSize.y);
    Bind(fields, "size", &RectTransform::SetSizeDelta);
    Bind(fields, "width", &RectTransform::SetWidth);
    Bind(fields, "height", &RectTransform::SetHeight);
    Bind(fields, "at", &RectTransform::SetAnchoredPosition);
    Bind<Vec2>(fields, "screenAt", [this](const Vec2& point) {
        // Remembered as well as applied, so that KeepScreenPointsBelow can put the element back
        // after something above it has moved.
        _screenPoint = point;
        Object().SetPosition(Vec3(point, 0));
    });
}

void RectTransform::KeepScreenPointsBelow() {
    // Inactive elements are included, so that a hidden one stands at its point when it is shown
    // again.
    for (RectTransform* element : Object().GetComponentsInChildren<RectTransform>(Inactive::Include)) {
        if (element->_screenPoint) {
            element->Object().SetPosition(Vec3(*element->_screenPoint, 0));
        }
    }
}

// Code may place a new element at once, and the first layout must not carry it off again.
void RectTransform::OnBuilt() {
    // Uses the parent's last rectangle without starting a layout. In a parent of 200 by 100 with a
    // centred pivot, a "top-left" element gets its origin at (-100, 50). MoveOrigin keeps any
    // offset that was set before.
    const SceneObject* parent = Object().Parent();
    const RectTransform* element = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    const Rect area = AnchorArea(element != nullptr ? element->Bounds() : Rect{});
    MoveOrigin(area.min + area.Size() * _pivot);
}

void RectTransform::SetVisible(bool visible) {
    if (visible != Object().IsActiveSelf()) {
        Object().SetActive(visible);
        InvalidateLayout();
    }
}

void RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
    // The first call counts as a change even if the values equal the defaults, since becoming
    // anchored takes the element out of its parent's row, column or grid.
    if (!_anchored || min != _anchorMin || max != _anchorMax) {
        _anchored = true;
        _anchorMin = min;
        _anchorMax = max;
        InvalidateLayout();
    }
}

void RectTransform::SetPivot(const Vec2& pivot) {
    if (std::exchange(_pivot, pivot) != pivot) {
        InvalidateLayout();
    }
}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(Object().LocalPosition()) - _origin;
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
    // No layout is invalidated: the offset affects neither the element's size nor its origin.
    Object().SetLocalPosition(Vec3(_origin + position, 0));
}

void RectTransform::MoveOrigin(const Vec2& origin) {
    if (origin != _origin) {
        // The offset must be read before the origin changes, as it is derived from it. With the
        // origin at 10 and the object at 15, moving the origin to 30 puts the object at 35.
        const Vec2 position = AnchoredPosition();
        _origin = origin;
        SetAnchoredPosition(position);
    }
}

Vec2 RectTransform::SizeDelta() const {
    const auto along = [this](int axis) {
        // Without a given extent, an axis whose anchors meet reports its laid out size, and one
        // that stretches reports 0, as it adds nothing to its span.
        return _extent[axis].value_or(_anchorMin[axis] == _anchorMax[axis] ? _size[axis] : 0);
    };
    return {along(0), along(1)};
}

void RectTransform::SetSizeDelta(const Vec2& size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void RectTransform::SetExtent(int axis, float extent) {
    bool changed = std::exchange(_extent[axis], extent) != extent;
    // An unanchored element starts with anchors from 0 to 1, where an extent would be added to the
    // span: a width of 80 in a parent of 300 would come out as 380. Bringing the anchors together
    // on this axis makes the extent the size itself.
    if (!_anchored) {
        changed |= std::exchange(_anchorMin[axis], 0.5f) != 0.5f;
        changed |= std::exchange(_anchorMax[axis], 0.5f) != 0.5f;
    }
    if (changed) {
        InvalidateLayout();
    }
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - SizeDelta() * _pivot;
}

Vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + SizeDelta() * (1.0f - _pivot);
}

void RectTransform::SetMargin(const Insets& margin) {
    _margin = margin;
    InvalidateLayout();
}

void RectTransform::SetOffsets(const Vec2& min, const Vec2& max) {
    // Turns corner offsets into a pivot offset and an extent. For an element that fills its
    // parent, offsets of 10 and -10 with a centred pivot give position 0 and extent -20, so a span
    // of 200 becomes 180.
    SetAnchoredPosition(min + (max - min) * _pivot);
    _extent = {max.x - min.x, max.y - min.y};
    InvalidateLayout();
}

RectTransform* RectTransform::ParentElement() const {
    // The nearest element above is cached until the hierarchy version moves on, since objects that
    // are no elements may lie between. The starting version is the largest possible value, which
    // forces a first lookup.
    if (_parentVersion != SceneObject::HierarchyVersion()) {
        const SceneObject* parent = Object().Parent();
        _parentElement = parent != nullptr ? parent->GetComponentInParents<RectTransform>() : nullptr;
        _parentVersion = SceneObject::HierarchyVersion();
    }
    return _parentElement;
}

// Every element on the way up to the top of its tree counts the change, so that its root, whichever of them that is,
// knows of it.
void RectTransform::InvalidateLayout() {
    // The walk does not stop at an ancestor that is already stale. Ancestors must lose their
    // measurements because their content size may depend on this one, and must be stale for
    // ArrangeByAnchors to pass through them to here.
    for (RectTransform* element = this; element != nullptr; element = element->ParentElement()) {
        element->_layoutStale = true;
        element->_measuredWidth.reset();
        element->_measuredHeight.reset();
        ++element->_staleCount;
    }
}

// Asked for every size and every box on screen, many times a frame, while a layout seldom changes: where nothing below
// its root has been made stale, nor the tree, the screen or the root's scale changed, since this last brought its root
// up to date, doing so again would change nothing. A change under another root, such as a payout's on its own canvas,
// moves nothing under this one.
bool RectTransform::IsLaidOut() const {
    if (!_laidOut || _laidOut->hierarchy != SceneObject::HierarchyVersion()) {
        return false;
    }
    // The hierarchy has to be compared before this pointer is followed, as it was taken from the
    // tree of that version.
    const RectTransform& root = *_laidOut->root;
    return root._staleCount == _laidOut->layout && root.Object().LocalScale() == _laidOut->rootScale &&
           (!root.IsLayoutRoot() || Application::Current().ScreenSize() == _laidOut->screen);
}

void RectTransform::LayOutNow() {
    if (IsLaidOut()) {
        return;
    }
    RectTransform* root = this;
    // A canvas answers to the screen alone, and is asked in every frame.
    while (RectTransform* parent = root->IsLayoutRoot() ? nullptr : root->ParentElement()) {
        root = parent;
    }
    // Code that asks for a size while its root is being arranged gets the last rectangle instead
    // of starting the layout again from within.
    if (!std::exchange(root->_arranging, true)) {
        // Taken before, so that whatever the layout makes stale again is laid out at the next asking.
        const LaidOut laidOut{root->_staleCount, SceneObject::HierarchyVersion(), root, root->Object().LocalScale(),
                              root->IsLayoutRoot() ? Application::Current().ScreenSize() : Vec2()};
        root->ArrangeAsRoot();
        root->_arranging = false;
        _laidOut = laidOut;
    }
}

Vec2 RectTransform::Size() {
    return LocalRect().Size();
}

Rect RectTransform::LocalRect() {
    LayOutNow();
    return Bounds();
}

Rect RectTransform::ScreenRect() {
    // Read after LocalRect, because the layout may move objects and so change the pose that the
    // cached box depends on.
    const Rect local = LocalRect();
    const std::uint64_t pose = Object().PoseVersion();
    if (!_onScreen || _onScreen->pose != pose || _onScreen->local != local) {
        _onScreen = OnScreen{pose, local, ScreenBoxOf(Object(), local)};
    }
    return _onScreen->box;
}

std::optional<Rect> RectTransform::ShownScreenRect() {
    return ShownPart(ScreenRect());
}

std::optional<Rect> RectTransform::ShownPart(Rect pixels) const {
    // Starts at the parent, so the element's own clipping does not cut its own rectangle.
    for (RectTransform* parent = ParentElement(); parent != nullptr; parent = parent->ParentElement()) {
        if (parent->ClipsChildren()) {
            pixels = pixels.Intersection(parent->ScreenRect());
        }
    }
    if (pixels.Size().x <= 0 || pixels.Size().y <= 0) {
        return std::nullopt;
    }
    return pixels;
}

Rect RectTransform::RestingScreenRect() {
    const Rect local = LocalRect();
    Vec2 pivot(0);
    const RectTransform* root = this;
    for (const RectTransform* parent = ParentElement(); parent != nullptr; parent = parent->ParentElement()) {
        // Adds up the positions below the topmost element, leaving out the scale and turn of each,
        // then applies that top element's world position and scale once. At (10, 0) in a panel at
        // (100, 50), under a root at zero with scale 2, a local corner of (-5, -5) lands on (210,
        // 90).
        pivot += Vec2(root->Object().LocalPosition());
        root = parent;
    }
    const Affine& canvas = root->Object().WorldAffine();
    const float scale = glm::length(Vec3(canvas[0]));
    return {Vec2(canvas[3]) + scale * (pivot + local.min), Vec2(canvas[3]) + scale * (pivot + local.max)};
}

std::optional<float> RectTransform::GivenExtent(int axis) const {
    std::optional<float> extent = _extent[axis];
    int priority = -1;
    for (const auto& component : Object().Components().subspan(1)) {
        const auto* element = SceneObject::ComponentAs<const LayoutElement>(component.get());
        // Width and height are chosen separately, so they may come from different layout elements.
        // Starting at -1 shuts out negative priorities, and the strict comparison lets the first
        // of equals win. Any that counts replaces the element's own extent.
        if (element != nullptr && element->Extent(axis) && element->LayoutPriority() > priority) {
            extent = element->Extent(axis);
            priority = element->LayoutPriority();
        }
    }
    return extent;
}

float RectTransform::Limit(int axis, float extent) const {
    return Clamp(extent, _minSize[axis], _maxSize[axis]);
}

float RectTransform::PreferredWidth() {
    if (!_measuredWidth) {
        const std::optional<float> given = GivenExtent(0);
        // A given width is taken as it is; the minimum and maximum bound measured content here and
        // stretched spans in PlaceByAnchors.
        _measuredWidth = given ? *given : Limit(0, ContentWidth());
    }
    return *_measuredWidth;
}

float RectTransform::PreferredHeight(float width) {
    // The height may depend on the width, as with wrapped text, so the cached one holds for a
    // single width and asking with another measures again.
    if (!_measuredHeight || _measuredHeight->x != width) {
        const std::optional<float> given = GivenExtent(1);
        _measuredHeight = Vec2(width, given ? *given : Limit(1, ContentHeight(width)));
    }
    return _measuredHeight->y;
}

Rect RectTransform::AnchorArea(const Rect& parent) const {
    // The margin acts in two ways. Where anchors meet, the point is found inside the shrunken
    // parent; where they differ, the span is taken first and then shrunk. In a parent from 0 to
    // 200 with side margins of 10, anchor 0 lies at 10, while anchors 0.5 to 1 give 110 to 190.
    const Rect inner = _margin.Shrink(parent);
    Rect area;
    for (int axis = 0; axis < 2; ++axis) {
        if (_anchorMin[axis] == _anchorMax[axis]) {
            area.min[axis] = area.max[axis] = LerpUnclamped(inner.min[axis], inner.max[axis], _anchorMin[axis]);
        } else {
            const Rect spanned{parent.min + parent.Size() * _anchorMin, parent.min + parent.Size() * _anchorMax};
            area.min[axis] = _margin.Shrink(spanned).min[axis];
            area.max[axis] = _margin.Shrink(spanned).max[axis];
        }
    }
    return area;
}

void RectTransform::PlaceByAnchors(const Rect& parent) {
    const Rect area = AnchorArea(parent);
    const auto stretches = [this](int axis) { return _anchorMin[axis] != _anchorMax[axis]; };
    const auto stretched = [&](int axis) { return Limit(axis, area.Size()[axis] + _extent[axis].value_or(0)); };
    // Width is settled before height, because the content's height is measured for that width.
    const float width = stretches(0) ? stretched(0) : PreferredWidth();
    MoveOrigin(area.min + area.Size() * _pivot);
    Resize({width, stretches(1) ? stretched(1) : PreferredHeight(width)});
    _arrangedIn = parent;
}

void RectTransform::ArrangeInto(const Vec2& corner, const Vec2& size) {
    // Forgetting the rectangle makes ArrangeByAnchors place the element afresh if its anchors take
    // over later.
    _arrangedIn.reset();
    // The corner is the lower left one: corner (20, 10), size (100, 40) and a centred pivot give
    // an origin of (70, 30).
    MoveOrigin(corner + size * _pivot);
    Resize(size);
}

void RectTransform::Resize(const Vec2& size) {
    const bool resized = std::exchange(_size, size) != size;
    // The flag is cleared before the children are arranged, so a change made meanwhile marks the
    // element stale again and is not lost. It stands first in the condition so that it is cleared
    // on a resize too.
    if (std::exchange(_layoutStale, false) || resized) {
        ArrangeChildren();
    }
    // Raised after the children are arranged, so that listeners find them in place.
    if (resized) {
        DimensionsChanged.Raise();
    }
}

void RectTransform::ArrangeChildren() {
    ArrangeBelow(Object(), Bounds());
}

void RectTransform::ArrangeAsRoot() {
    // The empty rectangle brings all anchors to the zero point. Without a margin, a stretching
    // axis then gets just its own extent, within its limits.
    ArrangeByAnchors({});
}

// An object that is no element counts as a point. The children are counted again at each step, as one placed may
// make others.
void RectTransform::ArrangeBelow(const SceneObject& object, const Rect& area) {
    for (std::size_t index = 0; index < object.Children().size(); ++index) {
        const SceneObject& child = *object.Children()[index];
        if (auto* element = child.GetComponent<RectTransform>()) {
            element->ArrangeByAnchors(area);
        } else {
            ArrangeBelow(child, {});
        }
    }
}

// The painter is a copy, so changes to fade, grey, clip state or shine made here reach the
// children but not the siblings.
void RectTransform::PaintTree(Painter painter) {
    painter.MoveTo(Object(), Bounds());
    painter.alpha *= _opacity;
    painter.grey = _grey ? 1 : painter.grey;
    // An offset that is not in whole units, such as 12.5, marks this element and all below it as
    // gliding. The origin is not considered.
    painter.gliding |= glm::length(AnchoredPosition() - glm::round(AnchoredPosition())) > 0.001f;
    if (const auto* group = Object().GetComponent<CanvasGroup>()) {
        painter.alpha *= group->alpha;
    }
    // Leaves before any clip is pushed, which keeps pushes and pops in pairs.
    if (painter.alpha <= 0) {
        return;
    }
    if (const auto* shine = Object().GetComponent<ShinyEffect>(); shine && shine->location > 0 && shine->location < 1) {
        painter.shine = shine;
    }
    // A disabled element skips its own drawing, but its children and PaintOver still run.
    if (IsEnabled()) {
        Paint(painter);
    }
    // The clip covers what lies below; the element's own Paint comes before it and PaintOver after
    // it, so neither is cut by it.
    if (_clip) {
        painter.List().PushClip(painter.ScreenBox(Bounds()));
    }
    PaintBelow(Object(), painter);
    if (_clip) {
        painter.List().PopClip();
    }
    PaintOver(painter);
}

void RectTransform::PaintBelow(const SceneObject& object, const Painter& painter) {
    // The object's own screen painters draw before its children, and later children draw over
    // earlier ones.
    for (const auto& component : object.Components()) {
        if (auto* own = dynamic_cast<IScreenPainter*>(component.get()); own != nullptr && component->IsEnabled()) {
            own->Paint(painter.List(), painter.alpha);
        }
    }
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        if (auto* element = child->GetComponent<RectTransform>()) {
            element->PaintTree(painter);
        } else {
            PaintBelow(*child, painter);
        }
    }
}

void LayoutElement::Describe(Fields& fields) {
    fields("width", _width);
    fields("height", _height);
    fields("priority", _priority);
}

void LayoutElement::SetLayoutPriority(int priority) {
    _priority = priority;
    // The element holds sizes measured under the old priority, so they must be dropped for the new
    // choice to show.
    if (auto* element = Object().GetComponent<RectTransform>()) {
        element->InvalidateLayout();
    }
}

} // namespace quayvale::inline engine
