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

    bool Handles(UiEvent event) const override;
    void OnUiEvent(UiEvent event, PointerEventData& pointer) override;

private:
    void OnBuilt() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    float ContentWidth() override;
    float ContentHeight(float width) override;
    void PaintOver(const Painter& painter) override;

    void DragBy(const Vec2& pixels);
    Vec2 Axes() const { return {_horizontal ? 1 : 0, _vertical ? 1 : 0}; }
    /// How far a content position lies beyond the ends.
    Vec2 Overshoot(const Vec2& position);

    Handle<RectTransform> _content;
    Color _barColor = Color::Clear();
    Vec2 _velocity{};
    bool _horizontal = false;
    bool _vertical = true;
    bool _dragging = false;
};

} // namespace quayvale::inline engine
