#pragma once

#include "engine/ui/panel.h"
#include "engine/ui/ui_event.h"

namespace quayvale::inline engine {

/// A window onto its first child, which the player drags and flings. The content hangs from the top left corner, so its
/// anchored position's y is how far the list is scrolled down.
class ScrollView final : public Panel, public IUiEventHandler {
public:
    ScrollView();

    void Describe(Fields& fields) override;

    RectTransform& Content() const { return *_content; }
    RectTransform& Viewport() { return *this; }
    bool IsHorizontal() const { return _horizontal; }
    bool IsVertical() const { return _vertical; }
    void StopMovement() { _velocity = {}; }
    /// Keeps this much room, in canvas units, above the list for something that stands over it: the view onto the
    /// content then begins that far below the list's top. It moves there smoothly, but at once, with the scroll to
    /// what it reveals, while the screen settles after it has changed its shape.
    void SetRoomAbove(float room);
    float RoomAbove() const { return _roomAbove; }
    /// Scrolls, gliding, no further than shows this rectangle of the content, in pixels, whole within the view, past
    /// the content's end where it must, and holds it there. In a list of rows, it goes on to the start of the next row
    /// where the view's top edge would cut one, as long as what it shows stays whole in view. Asked in every
    /// frame in which it is to hold; once the player drags the list, it holds no more until it has gone unasked for a
    /// frame.
    void Reveal(const Rect& pixels);

    bool Handles(UiEvent event) const override;
    void OnUiEvent(UiEvent event, PointerEventData& pointer) override;

private:
    void OnBuilt() override;
    void OnDisabled() override;
    /// Before what stands beside the list finds its place in this frame.
    void OnFrame() override;
    void OnLateFrame() override;
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void PaintOver(const Painter& painter) override;
    /// Moves the room above and the scroll to what is revealed towards where they are to be, leaving this share of
    /// the way.
    void Ease(float left);
    /// Whether the frames have not yet passed in which the list moves at once after the screen changed its shape.
    bool IsSettling();
    void ShowRoom(float room);

    void DragBy(const Vec2& pixels);
    Vec2 Axes() const { return {_horizontal ? 1 : 0, _vertical ? 1 : 0}; }
    /// How far a content position lies beyond the ends.
    Vec2 Overshoot(const Vec2& position);
    /// A scroll that cuts no row at the view's top edge, from this one and no further than `furthest`.
    float BetweenRows(float scroll, float furthest) const;

    Handle<RectTransform> _content;
    Color _barColor = Color::Clear();
    Vec2 _velocity{};
    /// Within the content, an element of which each child begins a row, which ends where the next begins: whatever
    /// the row holds is read by what stands at its top, such as the figure above a card. None for a list of no rows.
    Handle<RectTransform> _rows;
    bool _horizontal = false;
    bool _vertical = true;
    bool _dragging = false;
    Insets _builtMargin;
    float _roomAbove = 0;
    float _roomShown = 0;
    /// How far down the content the top and the foot of what is revealed lie, and how far past the content's end the
    /// list scrolls to show it.
    Vec2 _revealed{};
    float _pastEnd = 0;
    int _revealFrame = -2;
    Vec2 _screen{};
    int _settledFrom = 0;
    bool _isRevealHeld = true;
};

} // namespace quayvale::inline engine
