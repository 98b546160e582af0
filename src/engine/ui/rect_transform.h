#pragma once

#include "engine/binding/bindable.h"
#include "engine/core/event.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace quayvale::inline engine {

class Painter;

/// Room at the edges of a rectangle. A template writes "8", "16 8" (sides, then top and bottom) or all four.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& area) const { return {area.min + Vec2(left, bottom), area.max - Vec2(right, top)}; }
};

bool ParseField(std::string_view text, Insets& value);

/// The rectangle of an interface element, in canvas units with y up; every widget is one. Its object's position is its
/// pivot, so on a canvas `Position()` is in screen pixels, and code may move an element by setting it.
/// Layout is lazy: it runs when something has changed and a size is asked for, or at the end of the frame.
class RectTransform : public Bindable {
public:
    void Describe(Fields& fields) override;

    /// Shares of the parent's rectangle. Where the two differ, the element stretches with its parent.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(const Vec2& min, const Vec2& max);
    /// An element that is not anchored is placed by its parent: in its turn, if that is a row, column or grid.
    bool IsAnchored() const { return _anchored; }
    void SetPivot(const Vec2& pivot);

    /// How far the pivot lies from where the anchors, or the parent's layout, put it.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vec2& position);
    /// Where the anchors, or the parent's layout, put the pivot, in the parent's units: the anchored position is
    /// counted from here.
    Vec2 Origin() const { return _origin; }

    /// The size, less the distance between the anchors.
    Vec2 SizeDelta() const;
    void SetSizeDelta(const Vec2& size);
    void SetWidth(float width) { SetExtent(0, width); }
    void SetHeight(float height) { SetExtent(1, height); }

    /// From the lower-left anchor to the lower-left corner, and from the upper-right anchor to that corner.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(const Vec2& offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(const Vec2& offset) { SetOffsets(OffsetMin(), offset); }
    /// Room kept inside the parent's rectangle, or the anchors' span of it.
    const Insets& Margin() const { return _margin; }
    void SetMargin(const Insets& margin);

    /// Brings the whole canvas up to date. The three after it do so by themselves.
    void LayOutNow();
    Vec2 Size();
    /// The size that it was last laid out at, without laying anything out: it may lag a layout behind.
    Vec2 LastSize() const { return _size; }
    /// Around the pivot.
    Rect LocalRect();
    /// The upright box around the element, in pixels.
    Rect ScreenRect();
    /// The same where the layout puts it, as if nothing on the way down from its canvas were scaled: where it comes to
    /// rest once a pop or a pulse has played.
    Rect RestingScreenRect();
    /// The part of the screen rectangle that the elements above it let show, those that clip what they hold, such as
    /// a list; nothing where none of it shows.
    std::optional<Rect> ShownScreenRect();
    /// The same of a rectangle on screen, in pixels, that lies in this element, such as the extent of its parts.
    std::optional<Rect> ShownPart(Rect pixels) const;

    /// Fades the element with everything below it.
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }
    bool ClipsChildren() const { return _clip; }

    /// Has the layout run again, for this element and all that depend on its size.
    void InvalidateLayout();

    /// Draws the element and everything below it.
    void PaintTree(Painter painter);

    Event<> DimensionsChanged;

protected:
    void OnBuilt() override;
    void OnEnabled() override { InvalidateLayout(); }
    void OnDisabled() override { InvalidateLayout(); }

    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*width*/) { return 0; }
    virtual void ArrangeChildren();
    virtual bool IsLayoutRoot() const { return false; }
    /// Finds the element's place when nothing above it is an element.
    virtual void ArrangeAsRoot();
    /// May change the painter, which then serves the children.
    virtual void Paint(Painter& /*painter*/) {}
    /// After the children.
    virtual void PaintOver(const Painter& /*painter*/) {}

    /// The rectangle as last laid out.
    Rect Bounds() const { return {-_pivot * _size, (1.0f - _pivot) * _size}; }
    /// Content that changes can change the layout only if this is true.
    bool FollowsContent() const { return !_extent[0] || !_extent[1]; }
    std::optional<float> GivenExtent(int axis) const;
    void Resize(const Vec2& size);
    void SetClipsChildren(bool clip) { _clip = clip; }
    /// Brings what stands at a point of the screen below this element, such as a marker over the playfield, back to
    /// that point once what it stands in has been moved or scaled: its binding sets it again only when the point moves.
    void KeepScreenPointsBelow();

private:
    friend class Panel;

    RectTransform* AsElement() final { return this; }
    void DescribePlace(Fields& fields);
    void DescribeAnchor(Fields& fields);
    void SetVisible(bool visible);
    void SetExtent(int axis, float extent);
    void SetOffsets(const Vec2& min, const Vec2& max);
    RectTransform* ParentElement() const;
    Rect AnchorArea(const Rect& parent) const;
    float Limit(int axis, float extent) const;
    float PreferredWidth();
    float PreferredHeight(float width);
    /// A parent arranges all that it holds whenever one of them has changed: one that has not, given the rectangle that
    /// it was last placed in, would come out where it is.
    void ArrangeByAnchors(const Rect& parent) {
        if (_layoutStale || _arrangedIn != parent) {
            PlaceByAnchors(parent);
        }
    }
    void PlaceByAnchors(const Rect& parent);
    void ArrangeInto(const Vec2& corner, const Vec2& size);
    void MoveOrigin(const Vec2& origin);
    static void ArrangeBelow(const SceneObject& object, const Rect& area);
    bool IsLaidOut() const;
    static void PaintBelow(const SceneObject& object, const Painter& painter);

    Vec2 _anchorMin{0};
    Vec2 _anchorMax{1};
    Vec2 _pivot{0.5f};
    /// An axis without one fills its anchors' span or, if they meet, hugs its content.
    std::array<std::optional<float>, 2> _extent;
    Vec2 _minSize{0};
    Vec2 _maxSize{std::numeric_limits<float>::max()};
    Insets _margin;
    float _grow = 0;
    float _opacity = 1;
    bool _anchored = false;
    bool _clip = false;
    bool _grey = false;

    std::optional<Vec2> _screenPoint;
    Vec2 _origin{};
    Vec2 _size{};
    std::optional<float> _measuredWidth;
    /// The width that was asked about, and the height that goes with it.
    std::optional<Vec2> _measuredHeight;
    bool _layoutStale = true;
    /// The parent's rectangle that the anchors last placed it in; none once its parent's layout placed it.
    std::optional<Rect> _arrangedIn;
    bool _arranging = false;
    mutable RectTransform* _parentElement = nullptr;
    mutable std::uint64_t _parentVersion = std::numeric_limits<std::uint64_t>::max();
    /// Counts the times that it, or an element below it, was made stale: the root's count tells whether anything of
    /// its layout has changed, whatever another root's has.
    std::uint64_t _staleCount = 0;
    /// What the layout answered to when this last brought its root up to date.
    struct LaidOut {
        /// The root's count of elements made stale.
        std::uint64_t layout = 0;
        std::uint64_t hierarchy = 0;
        const RectTransform* root = nullptr;
        Vec3 rootScale{};
        Vec2 screen{};
    };
    std::optional<LaidOut> _laidOut;
    /// The box on screen as last worked out, and what it was worked out from.
    struct OnScreen {
        std::uint64_t pose = 0;
        Rect local;
        Rect box;
    };
    std::optional<OnScreen> _onScreen;
};

/// Overrides the size that an element asks of its parent. Of several on one object the highest priority counts, and one
/// below zero does not count at all.
class LayoutElement final : public Component {
public:
    void Describe(Fields& fields) override;

    std::optional<float> Extent(int axis) const { return axis == 0 ? _width : _height; }
    int LayoutPriority() const { return _priority; }
    void SetLayoutPriority(int priority);

private:
    std::optional<float> _width;
    std::optional<float> _height;
    int _priority = 1;
};

} // namespace quayvale::inline engine
