#pragma once

#include "engine/ui/box_style.h"
#include "engine/ui/graphic.h"

#include <boost/container/small_vector.hpp>

namespace quayvale::inline engine {

BOOST_DEFINE_ENUM_CLASS(PanelLayout, Stack, Row, Column, Grid)
BOOST_DEFINE_ENUM_CLASS(Alignment, Start, Center, End, Stretch)

/// An element that holds others: on top of each other, in a row, in a column or in a grid. Given a colour, it is also
/// a rounded box behind them. Children that are anchored or inactive take no part in the layout.
class Panel : public Graphic {
public:
    explicit Panel(PanelLayout layout = PanelLayout::Stack, bool raycastTarget = false);

    void Describe(Fields& fields) override;

protected:
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void ArrangeChildren() override;
    void Paint(Painter& painter) override;

    /// For a control that measures a child which it has anchored itself.
    static float WidthOf(RectTransform& child) { return child.PreferredWidth(); }
    static float HeightOf(RectTransform& child, float width) { return child.PreferredHeight(width); }

private:
    /// Measured and arranged in every layout that reaches it, most panels holding a few: kept off the heap.
    using Elements = boost::container::small_vector<RectTransform*, 8>;
    using Extents = boost::container::small_vector<float, 8>;

    Elements Flow() const;
    Insets Padding() const;
    float Gaps(int axis, int count) const;
    int GridRows(int count) const;
    float WidthInColumn(RectTransform& child, float room) const;
    Extents WidthsInRow(const Elements& flow, float room) const;
    Extents HeightsInColumn(const Elements& flow, const Vec2& room) const;
    void Share(const Elements& flow, int axis, float room, Extents& extents) const;
    void ArrangeRow(const Elements& flow, const Rect& area) const;
    void ArrangeColumn(const Elements& flow, const Rect& area) const;
    void ArrangeGrid(const Elements& flow, const Rect& area) const;

    PanelLayout _layout;
    BoxStyle _box;
    Insets _padding;
    Vec2 _gap{0};
    Alignment _align = Alignment::Center;
    Alignment _justify = Alignment::Start;
    Vec2 _cellSize{100};
    int _columns = 3;
    bool _hasBox = false;
};

} // namespace quayvale::inline engine
