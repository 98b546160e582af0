#pragma once

#include "shell/gui/gui_signals.h"
#include "tutorial/core/tutorial.h"

namespace quayvale::location_ui {
class ILockOverlay;
}

namespace quayvale::playfield {
class ICameraController;
class ISegmentMediator;
class ISegmentViews;
} // namespace quayvale::playfield

namespace quayvale::tutorial {

class Targets;
class TutorialPointerMV;

/// Points at the padlock of the next segment that can be opened, or swipes towards it, also long after the tutorial.
/// It gives way to menus and to the tutorial's own hand.
class UnlockSegmentOverlayProcessor final : public IUnlockPointerOverlayProcessor, public Injectable {
public:
    void Initialize() override;
    bool Enabled() const override { return _enabled; }
    void OnEnabled() override;
    void OnDisabled() override;
    void Update(float deltaTime) override;

private:
    void ChooseTarget();
    void Dismiss() { _overlayEnabled = false; }

    Inject<shell::CreateOverlaySignal> _createOverlay{this};
    Inject<shell::OverlayCreatedSignal> _overlayCreated{this};
    Inject<playfield::ISegmentViews> _segmentViews{this};
    Inject<playfield::ICameraController> _camera{this};
    Inject<location_ui::ILockOverlay> _lockOverlay{this};
    Inject<ITutorialOverlayMediator> _tutorialOverlayMediator{this};
    Inject<Targets> _targets{this};
    Handle<TutorialPointerMV> _pointer;
    playfield::ISegmentMediator* _targetMediator = nullptr;
    bool _enabled = false;
    bool _overlayEnabled = false;
};

} // namespace quayvale::tutorial
