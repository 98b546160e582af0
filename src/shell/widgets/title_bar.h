#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "shell/widgets/canvas_of.h"

namespace quayvale::inline engine {
class Canvas;
class RectTransform;
} // namespace quayvale::inline engine

namespace quayvale::shell {

/// The bar at the top of a screen that bears its title and its close button. Whatever speaks over the screens, such as
/// the tutorial's guide, keeps clear of it. A bar that names its `card` can make room above itself: the card moves
/// down, no further than the foot of the screen, and stays there until the screen closes.
class TitleBar final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The frontmost bar of the screens that are shown behind this canvas, if there is one.
    static TitleBar* Behind(const Canvas& canvas);

    /// Where the bar comes to rest, once its card has made the room that it was asked for: in pixels.
    Rect RestingScreenRect() const;
    /// Moves the card until this many pixels lie free between the top of the screen and the bar, or as far as it can.
    void ClearAbove(float pixels);
    /// Whether the card can move far enough for this many pixels to lie free above the bar.
    bool CanClearAbove(float pixels) const;
    /// How far, in pixels, the card reaches above the bar: what stands above the bar keeps clear of the card too.
    float CardAbove() const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    /// Whether the screen has changed its shape since the bar last looked.
    bool IsNewShape();
    /// Back to where the layout puts the card.
    void Rise();
    void Lower(float units);
    /// How many pixels lie free between the top of the screen and where the bar comes to rest.
    float FreeAbove() const;
    /// How much further the card can move down before it reaches the foot of the screen, in canvas units.
    float RoomBelow() const;

    /// Asked for each bar whenever the guide places itself, and by each bar in every frame.
    CanvasOf _canvas{*this};
    Handle<RectTransform> _card;
    Vec2 _cardPlace{};
    /// How far the card is down, and how far it is to go, in canvas units.
    float _drop = 0;
    float _targetDrop = 0;
    std::uint64_t _shapes = 0;
};

} // namespace quayvale::shell
