#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <optional>
#include <vector>

namespace quayvale::inline engine {
class RectTransform;
}

namespace quayvale::shell {

/// Keeps an element that hangs over a point of the playfield wholly on screen and beside what it belongs to, or hides
/// it: a label is read whole or not at all, wherever the camera stops and whatever the screen's shape, and never
/// stands where nothing it speaks of can be seen. What it belongs to is its point, its pivot where code or layout put
/// it, unless code names something else in each frame, as a special truck's gauge names its truck. While that lies
/// within the safe area, the element moves in from a side it would cross, no further than beside it. Once it has left,
/// or while the element crosses the top or bottom or is wider than the safe area, the element is hidden and catches no
/// touch. Nor does it cover the number of a lane, berth or track: it moves up or down the shortest way off them, and is
/// hidden where there is no room on screen for that. It owns its element's opacity. With `fit`, what must be whole is
/// those elements, the shown ones among them, in place of its own.
class KeepInsideScreen final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Brings the element up to date with where it hangs now. It is done before every picture; done again in the same
    /// frame, it changes nothing, so code that must know where the element is shown may call it first.
    void Keep();
    /// What the element belongs to in this frame, in pixels, in place of its point; nothing while it is out of sight.
    void BelongTo(const std::optional<Rect>& owner);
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
    std::optional<Rect> _owner;
    int _ownerFrame = -1;
    int _keptFrame = -1;
    /// In the parent's units: where it was put last, and how far that was from where it hangs.
    Vec2 _placed{std::numeric_limits<float>::quiet_NaN()};
    Vec2 _shift{};
    bool _isShown = true;
};

} // namespace quayvale::shell
