/*
 * Runs one location's frame in two halves. Update advances the simulation, from the segments and
 * camera to cargo, tutorial and interval callbacks; InputUpdate reads the input, moves the segment
 * views and passes the input through the screens to the location itself. Both do nothing until
 * Start has been called.
 */
#include "cargo/issues/cargo_issues.h"
#include "cargo/rewards/cargo_rewards.h"
#include "framework/input/input_state.h"
#include "location_ui/overlays/lock_contexts.h"
#include "playfield/camera/camera.h"
#include "playfield/interaction/interaction_controller.h"
#include "playfield/location/location_compositions.h"
#include "playfield/location/location_mediator.h"
#include "playfield/segments/segment_controller.h"
#include "shell/gui/gui_controllers.h"
#include "shell/loop/timers.h"
#include "shell/loop/update_controller.h"
#include "shell/loop/update_loop.h"
#include "tutorial/core/tutorial.h"

namespace quayvale::playfield {
namespace {

/// One location's frame. The timers, the tutorial and the interval callbacks are shared by all locations, so they are
/// advanced once for each.
class UpdateLoopController final : public shell::IUpdateLoopController, public Injectable {
public:
    // There is no counterpart that stops the loop: once started, it runs for as long as it exists.
    void Start() override { _isRunning = true; }

    void Update(float deltaTime) override {
        if (!_isRunning) {
            return;
        }
        _segments->Update(deltaTime);
        _camera->Update(deltaTime);
        _timers->Update(deltaTime);
        _cargoRewards->Update();
        _cargoIssueObserver->Update(deltaTime);
        _cargoIssues->Update(deltaTime);
        _tutorial->Update(deltaTime);
        _tutorialOverlay->Update(deltaTime);
        _intervalCallbacks->Update(deltaTime);
    }

    void InputUpdate(float deltaTime) override {
        if (!_isRunning) {
            return;
        }
        IInputState& input = _input->ReadInput(deltaTime);
        // Views move here and not in Update, so a location that is given only Update simulates
        // without moving them.
        _segmentViews->Update(deltaTime);
        // The same state object goes by reference from popups to menus, overlays and finally
        // interaction, so whatever one of them changes in it is what the next one sees.
        _popups->UpdateInput(input);
        _menus->UpdateInput(input);
        _overlays->UpdateInput(input);
        _interaction->UpdateInput(input);
        _lockOverlay->Update(deltaTime);
        _overlays->Update(deltaTime);
        _tutorialCharacters->Update(deltaTime);
    }

private:
    Inject<IInputModel> _input{this};
    Inject<ISegmentController> _segments{this};
    Inject<ICameraController> _camera{this};
    Inject<IInteractionController> _interaction{this};
    Inject<shell::IOverlayGuiController> _overlays{this};
    Inject<shell::IPopupGuiController> _popups{this};
    Inject<shell::IMenuGuiController> _menus{this};
    Inject<shell::ITimerController> _timers{this};
    Inject<cargo::ICargoRewardController> _cargoRewards{this};
    Inject<cargo::ICargoIssueObserverController> _cargoIssueObserver{this};
    Inject<cargo::ICargoIssueController> _cargoIssues{this};
    Inject<tutorial::ITutorialController> _tutorial{this};
    Inject<tutorial::ITutorialOverlayMediator> _tutorialOverlay{this};
    Inject<shell::IUpdateController> _intervalCallbacks{this};
    Inject<LocationMediator> _segmentViews{this};
    Inject<location_ui::ILockOverlay> _lockOverlay{this};
    Inject<tutorial::ITutorialCharacterMediator> _tutorialCharacters{this};

    bool _isRunning = false;
};

} // namespace

// It has to be a singleton because _isRunning lives in the instance: the object that the session
// command starts must be the one that the context updates.
void UpdateLoopComposition::Compose() {
    Bind<shell::IUpdateLoopController>().To<UpdateLoopController>().ToSingleton();
}

} // namespace quayvale::playfield
