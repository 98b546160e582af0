/*
 * Sets up the world's bindings and starts its session. StartSession fetches the update loop
 * controller and dispatches the signal that runs two commands in sequence: the first fills up the
 * profile's playfields, the second creates the location contexts for them. From then on
 * OnLateUpdate passes input to the GUI controllers. MapBindings has to have run before
 * StartSession, as the controller and the command sequence are bound there.
 */
#include "shell/world/world_context.h"

#include "cargo/drones/drones_composition.h"
#include "economy/idle_gains/idle_gains_composition.h"
#include "economy/objectives/objective_compositions.h"
#include "economy/reputation/reputation_compositions.h"
#include "economy/rewards/rewards_composition.h"
#include "engine/core/log.h"
#include "framework/input/input_state.h"
#include "playfield/location/location_context.h"
#include "shell/app/app_compositions.h"
#include "shell/app/app_signals.h"
#include "shell/gui/gui_compositions.h"
#include "shell/gui/gui_controllers.h"
#include "shell/loop/update_loop.h"
#include "shell/world/location_query.h"
#include "shell/world/world_compositions.h"
#include "shell/world/world_signals.h"
#include "state/config/constants_configuration.h"
#include "state/config/location_configuration.h"
#include "state/model/game_state.h"
#include "state/state_compositions.h"
#include "tutorial/tutorial_composition.h"

namespace quayvale::shell {
namespace {

/// The world simulates nothing; it only hands the input to its screens.
class GUIUpdateLoopController final : public IUpdateLoopController, public Injectable {
public:
    void Start() override {}
    void Update(float /*deltaTime*/) override {}

    void InputUpdate(float deltaTime) override {
        // Input is read once, and all three receive the same state by mutable reference, so
        // whatever the popups change in it reaches the menus and then the overlays.
        IInputState& input = _inputModel->ReadInput(deltaTime);
        _popups->UpdateInput(input);
        _menus->UpdateInput(input);
        _overlays->UpdateInput(input);
    }

private:
    Inject<IInputModel> _inputModel{this};
    Inject<IOverlayGuiController> _overlays{this};
    Inject<IPopupGuiController> _popups{this};
    Inject<IMenuGuiController> _menus{this};
};

/// Gives the profile a playfield for each location. It never takes one away.
class EnshureGameStatesCommand final : public Command {
public:
    void Execute() override {
        auto& playfields = _gameState->PlayfieldStates;
        // The profile must bring at least one playfield; an empty list is an error and is not
        // filled.
        if (playfields.empty()) {
            Log::Error("StartSegmentModuleCommand: Segment phase is missing. This is unexpected behaviour, app wil not "
                       "initialize.");
            return;
        }
        // The larger of the two counts, so a profile with more playfields than LocationsCount has
        // them all checked: 3 held and a count of 2 give 3.
        const int wanted = std::max(_constants->LocationsCount, static_cast<int>(playfields.size()));
        for (int index = 0; index < wanted; ++index) {
            // The configuration is tested before a playfield is added. With 1 held, 4 wanted and 2
            // configured, the second is added and the loop ends at index 2, with what was added
            // left in place.
            if (!_locations->Has(index)) {
                Log::Error("EnshureGameStatesCommand: {} locations are wanted, but only {} are configured.", wanted,
                           index);
                return;
            }
            if (index == std::ssize(playfields)) {
                playfields.emplace_back();
            }
        }
    }

private:
    Inject<state::IGameState> _gameState{this};
    Inject<state::IConstantsConfiguration> _constants{this};
    Inject<state::ILocationConfigurationProvider> _locations{this};
};

class CreateLocationContextCommand final : public Command {
public:
    void Execute() override {
        std::vector<MVCSSContext*> created;
        // Stops at the first index without a configuration, so the locations created have no gaps
        // between them.
        for (int index = 0; index < std::ssize(_gameState->PlayfieldStates) && _locations->Has(index); ++index) {
            auto& location = ContextFactory::Create<playfield::LocationContext>(nullptr, index, _locations->Get(index));
            // The context is started before its segment controller is asked for. Controllers are
            // added in index order, because the query takes a controller's place in its list as
            // the location index.
            location.Start();
            _locationQuery->AddSegmentController(location.SegmentController());
            created.push_back(&location);
        }
        // Sent once, after the whole loop, so that listeners find each new controller in the query
        // already.
        _contextsCreated->Dispatch(created);
    }

private:
    Inject<state::IGameState> _gameState{this};
    Inject<state::ILocationConfigurationProvider> _locations{this};
    Inject<ILocationQuery> _locationQuery{this};
    Inject<LocationContextsCreatedSignal> _contextsCreated{this};
};

} // namespace

void WorldContext::StartSession() {
    _updateLoopController = &Binder().GetInstance<IUpdateLoopController>();
    Binder().GetInstance<StartSessionSignal>().Dispatch();
}

void WorldContext::OnLateUpdate(float deltaTime) {
    // Null until StartSession; updates before it pass no input on.
    if (_updateLoopController != nullptr) {
        _updateLoopController->InputUpdate(deltaTime);
    }
}

void WorldContext::DisableView() {
    _isActive = false;
    Binder().GetInstance<DisableWorldMapSignal>().Dispatch();
}

void WorldContext::EnableView() {
    _isActive = true;
    Binder().GetInstance<EnableWorldMapSignal>().Dispatch();
}

void WorldContext::MapBindings() {
    AddComposition<state::OfferComposition>();
    AddComposition<economy::IdleGainsComposition>();
    AddComposition<ViewRegistryComposition>();
    Bind<IUpdateLoopController>().To<GUIUpdateLoopController>().ToSingleton();
    AddComposition<tutorial::TutorialControllerComposition>();
    AddComposition<cargo::DroneInventoryComposition>();
    AddComposition<ApplicationQuitComposition>();
    AddComposition<GuiControllersComposition>();
    AddComposition<WorldMapComposition>();
    AddComposition<LocationComposition>();
    AddComposition<economy::ReputationComposition>();
    AddComposition<economy::RewardsComposition>();
    AddComposition<economy::ObjectivesComposition>();
    // The order matters: the second command goes through the playfields that the first one adds.
    BindCommand<StartSessionSignal>().To<EnshureGameStatesCommand>().To<CreateLocationContextCommand>().InSequence();
}

} // namespace quayvale::shell
