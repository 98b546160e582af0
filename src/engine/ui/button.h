#pragma once

#include "engine/ui/panel.h"
#include "engine/ui/ui_event.h"

namespace quayvale::inline engine {

/// A panel that can be tapped. It gives way under the finger and turns grey while it is not interactable, but only as
/// it is drawn: its object stays where it is.
class Button final : public Panel, public IUiEventHandler {
public:
    Button() : Panel(PanelLayout::Stack, true) {}

    void Describe(Fields& fields) override;

    /// False also below a canvas group that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool Handles(UiEvent event) const override;
    void OnUiEvent(UiEvent event, PointerEventData& pointer) override;

    Event<> Clicked;

private:
    void OnDisabled() override;
    void Paint(Painter& painter) override;
    void Click();
    void SetHeld(bool held);
    float Depth() const;
    SceneObject* Neighbour(const Vec2& direction);

    BoundOperation _onClick;
    /// The share of its size that it loses while it is held.
    float _give = 0.06f;
    bool _interactable = true;
    bool _greyWhenOff = true;
    /// Whether a tap also gives it the keyboard, so that arrows move on from it and Return presses it.
    bool _navigable = false;
    bool _held = false;
    bool _hovered = false;
    std::optional<float> _heldChangedAt;
};

} // namespace quayvale::inline engine
