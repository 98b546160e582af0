#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <optional>
#include <span>
#include <vector>

namespace quayvale::inline engine {
class RectTransform;
}

namespace quayvale::shell {

/// How far, in pixels, an element must move sideways to lie wholly within the sides of the safe area, keeping this
/// margin. One that is too wide for that is moved to the left side, where its text starts.
float SidewaysIntoSafeArea(const Rect& element, float margin);

/// How far, in pixels, an element must move up or down to cover none of the numbers, with this gap around each, and
/// stay within the top and bottom of the safe area: the shortest way. Nothing where there is no such place.
std::optional<float> VerticallyClearOf(const Rect& element, const std::vector<Rect>& numbers, float gap);

/// Where an element that is made of `parts` is shown, in pixels: around those of them that are active, or, if it names
/// none, the element's own rectangle. Nothing when no part is active.
std::optional<Rect> ShownExtent(RectTransform& element, std::span<const Handle<RectTransform>> parts);

/// Keeps an element that hangs over a point of the playfield wholly on screen, or hides it: a label is read whole or
/// not at all, wherever the camera stops and whatever the screen's shape. While the point, its pivot where code or
/// layout put it, lies within the sides of the safe area, the element moves in from a side it would cross. Once the
/// point has left, or while the element crosses the top or bottom or is wider than the safe area, it is hidden and
/// catches no touch. Nor does it cover the number of a lane, berth or track: it moves up or down the shortest way off
/// them, and is hidden where there is no room on screen for that. It owns its element's opacity. With `fit`, what must
/// be whole is those elements, the shown ones among them, in place of its own.
class KeepInsideScreen final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Brings the element up to date with where it hangs now. It is done before every picture; done again in the same
    /// frame, it changes nothing, so code that must know where the element is shown may call it first.
    void Keep();
    bool IsShown() const { return _isShown; }
    /// In pixels, what must be whole, where it is shown; nothing while it is hidden.
    std::optional<Rect> ShownRect() const { return _isShown ? Extent() : std::nullopt; }

private:
    void OnCreated() override;
    void OnBeforeDraw() override { Keep(); }

    /// The pixels that must be on screen, with the element where it stands now.
    std::optional<Rect> Extent() const;

    float _margin = 8;
    std::vector<Handle<RectTransform>> _fit;
    Handle<RectTransform> _element;
    /// In the parent's units: where it was put last, and how far that was from where it hangs.
    Vec2 _placed{std::numeric_limits<float>::quiet_NaN()};
    Vec2 _shift{};
    bool _isShown = true;
};

} // namespace quayvale::shell
