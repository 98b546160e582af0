/*
 * Declares the class that owns the HUD button contexts: PostConstruct fills them and starts
 * listening, after which the state signal relights them and taps move the camera.
 */
#pragma once

#include "cargo/issues/cargo_issue_button_context.h"
#include "cargo/issues/cargo_issue_signals.h"
#include "playfield/camera/camera_signals.h"
#include "shell/gui/gui_signals.h"

namespace quayvale::playfield {
class ISegment;
class ISegmentController;
class ISegmentViews;
} // namespace quayvale::playfield

namespace quayvale::cargo {

/// Lights the HUD's warning buttons. A tap on one takes the camera to the trouble.
class CargoIssueMediator final : public ICargoIssueMediator, public Injectable {
public:
    void PostConstruct() override;

    // The reference is mutable because the overlay writes IsIssueButtonShown through it.
    Collection<std::shared_ptr<CargoIssueButtonContext>>& ButtonContexts() override { return _buttonContexts; }

private:
    void AddButton(CargoIssueReason reason, std::string_view iconPath);
    void UpdateContext();
    void ShowTrouble(CargoIssueReason reason);
    // Null if no group has all its unlocked stations jammed.
    const playfield::ISegment* FindJammedStation() const;
    const playfield::ISegment* FindCentre(bool withIdleCrane) const;

    Inject<playfield::ISegmentController> _segmentController{this};
    Inject<ICargoIssueController> _issueController{this};
    Inject<playfield::ISegmentViews> _segmentViews{this};
    Inject<shell::CreateOverlaySignal> _createOverlay{this};
    Inject<CargoIssueStateChangedSignal> _stateChanged{this};
    Inject<playfield::ForceCameraPositionToSegmentSignal> _forceCameraPosition{this};

    // Kept in order of priority, since the first button with an active reason is the one that
    // lights.
    Collection<std::shared_ptr<CargoIssueButtonContext>> _buttonContexts;
};

} // namespace quayvale::cargo
