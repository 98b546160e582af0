/*
 * Composes one location in its own binder and starts its session. MapBindings hands in the
 * configuration, adds the compositions and ties a chain of commands to StartLocationSessionSignal;
 * StartSession launches the context and dispatches that signal, and the commands then build the
 * layout, the segments and what comes after them. The update loop fetched in StartSession is the
 * same object that StartSegmentModuleCommand starts, so frames passed to OnUpdate and OnLateUpdate
 * have no effect until both have happened. Showing and hiding the view is separate and does not
 * touch the loop.
 */
#include "playfield/location/location_context.h"

#include "cargo/conveyors/conveyor_compositions.h"
#include "cargo/core/cargo_composition.h"
#include "cargo/cranes/crane_composition.h"
#include "cargo/drones/drones_composition.h"
#include "cargo/issues/cargo_issue_composition.h"
#include "cargo/logistics_centre/cargo_transfer_conveyor_composition.h"
#include "cargo/logistics_centre/logistics_centre_composition.h"
#include "cargo/production/producing_platform_composition.h"
#include "cargo/storage/cargo_storage_composition.h"
#include "economy/boosters/booster_compositions.h"
#include "economy/boosters/initialize_booster_sequence_command.h"
#include "economy/idle_gains/collect_idle_gains_command.h"
#include "economy/idle_gains/idle_gains_signals.h"
#include "economy/objectives/objective_compositions.h"
#include "economy/reputation/reputation_compositions.h"
#include "engine/core/log.h"
#include "location_ui/location_ui_compositions.h"
#include "location_ui/notifications/schedule_return_back_notifications_command.h"
#include "location_ui/settings/start_sound_command.h"
#include "playfield/camera/camera_composition.h"
#include "playfield/camera/initialize_camera_command.h"
#include "playfield/interaction/interaction_composition.h"
#include "playfield/location/location_compositions.h"
#include "playfield/location/location_signals.h"
#include "playfield/segments/segment_compositions.h"
#include "playfield/segments/segment_configuration_provider.h"
#include "playfield/segments/segment_controller.h"
#include "playfield/segments/segment_layout_instruction.h"
#include "playfield/slots/vehicle_slot_composition.h"
#include "playfield/special_slots/special_slot_composition.h"
#include "playfield/teaser/teaser_segment_composition.h"
#include "playfield/vehicles/vehicle_compositions.h"
#include "shell/gui/gui_compositions.h"
#include "shell/loop/update_loop.h"
#include "state/model/game_state.h"
#include "state/offers/offer_factory.h"
#include "state/state_compositions.h"
#include "tutorial/tutorial_composition.h"

namespace quayvale::playfield {
namespace {

// Joins the location's layout with its segment sheets and binds the result as a value. It runs
// first in the session sequence, so that the commands after it can resolve the instructions.
class BuildLocationLayoutInstructionCommand final : public Command {
public:
    void Execute() override {
        Binder().Bind<LayoutInstructions>().ToValue(
            std::make_shared<LayoutInstructions>(BuildLayoutInstructions(*_layout, *_sheets)));
    }

private:
    Inject<const state::ILocationLayoutConfiguration> _layout{this};
    Inject<const SegmentConfigurations> _sheets{this};
};

/// Builds the segments from the profile, joins them to the world's offers and income, and sets the location running.
class StartSegmentModuleCommand final : public Command {
public:
    void Execute() override {
        // An empty profile ends the command before the loop is started, so the location keeps
        // ignoring its frames.
        if (_gameState->PlayfieldStates.empty()) {
            Log::Error("StartSegmentModuleCommand: Segment phase is missing. This is unexpected behaviour, app wil not "
                       "initialize.");
            return;
        }
        // The tag goes on a decorator made for this location and not on the injected factory.
        // Index 0 gives the tag Location1, index 2 gives Location3.
        const auto offerFactory = std::make_shared<state::OfferFactoryDecorator>(*_offerFactory);
        offerFactory->AddMetaInformation(fmt::format("Location{}", _location->LocationIndex() + 1));
        // Bound so that it lasts as long as the segments.
        Binder().Bind<state::OfferFactoryDecorator>().ToValue(offerFactory);

        // The controller joins the world's composites while it is still without segments;
        // Initialize then fills it from the saved playfield at this location's index.
        _worldIdleGains->Add(*_segments);
        _worldOffers->Add(*_segments);
        _segments->Initialize(_gameState->PlayfieldStates.at(_location->LocationIndex()), *offerFactory);
        // Comes last, since from here on the loop updates the segments, and they must be
        // initialised by then.
        _updateLoop->Start();
    }

private:
    Inject<ILocationContextFacade> _location{this};
    Inject<ISegmentController> _segments{this};
    Inject<state::IOfferFactory> _offerFactory{this};
    Inject<shell::IUpdateLoopController> _updateLoop{this};
    Inject<state::IGameState> _gameState{this};
    Inject<economy::IIdleGainsComposite> _worldIdleGains{this, economy::MainIdleGainsComposite};
    Inject<state::IOfferProviderComposite> _worldOffers{this, state::MainOfferProviderComposite};
};

} // namespace

LocationContext::LocationContext(int locationIndex, const state::LocationConfiguration& configuration)
    : _locationIndex(locationIndex), _configuration(configuration) {}

// Looked up in the binder at each call, so it works only once the compositions have been added.
ISegmentController& LocationContext::SegmentController() const {
    return Binder().GetInstance<ISegmentController>();
}

void LocationContext::MapBindings() {
    DisableAutoStartup();
    // Both bindings are given pointers into the configuration that the constructor received, which
    // is why it has to outlive the context.
    Bind<state::ILocationLayoutConfiguration>().ToValue(&_configuration.LocationLayoutConfiguration);
    Bind<SegmentConfigurations>().ToValue(&_configuration.SegmentConfigurationCollection);

    // What is created at launch is created in this order, and later screens lie over earlier ones.
    AddInterface();
    AddSimulation();

    // Resolves the segment controller at once, so it has to stand after the compositions. The
    // controller then also serves as the location's offer provider, under a name of its own.
    Bind<state::IOfferProvider>().ToValue(&SegmentController()).ToName(LocationOfferProvider).ToInject(false);
    Bind<ILocationContextFacade>().ToValue(this);
    BindCommand<economy::CollectIdleGainsSignal>().To<economy::CollectIdleGainsCommand>();
    // InSequence runs these one after another in the order written. The layout has to be bound
    // before the segments are built, and the tutorial, boosters, sound and notifications come
    // after the command that builds the segments and starts the loop.
    BindCommand<StartLocationSessionSignal>()
        .To<BuildLocationLayoutInstructionCommand>()
        .To<InitializeCameraCommand>()
        .To<StartSegmentModuleCommand>()
        .To<tutorial::InitializeTutorialCommand>()
        .To<economy::InitializeBoosterSequenceCommand>()
        .To<location_ui::StartSoundCommand>()
        .To<location_ui::ScheduleReturnBackNotificationsCommand>()
        .InSequence();
}

// Runs before AddSimulation, so screens added here lie beneath any added there. Moving a line can
// change which screen covers which.
void LocationContext::AddInterface() {
    AddComposition<UpdateLoopComposition>();
    AddComposition<location_ui::DevelopmentComposition>();
    AddComposition<location_ui::NotificationsComposition>();
    AddComposition<shell::ViewRegistryComposition>();
    AddComposition<location_ui::SettingsComposition>();
    AddComposition<shell::GuiControllersComposition>();
    AddComposition<location_ui::GuiComposition>();
    AddComposition<tutorial::CallToActionArrowComposition>();
    AddComposition<economy::AdIncentiveComposition>();
    AddComposition<location_ui::RateTheGameComposition>();
    AddComposition<state::HappyHourComposition>();
    AddComposition<InteractionComposition>();
    AddComposition<CameraComposition>();
}

// The order counts here too, for whatever these compositions have created at launch.
void LocationContext::AddSimulation() {
    AddComposition<cargo::CargoComposition>();
    AddComposition<SegmentComposition>();
    AddComposition<VehicleComposition>();
    AddComposition<economy::CompanyComposition>();
    AddComposition<TrainVehicleComposition>();
    AddComposition<VehicleSlotComposition>();
    AddComposition<cargo::CargoReceiverComposition>();
    AddComposition<cargo::DronesComposition>();
    AddComposition<TrucksSegmentComposition>();
    AddComposition<TrainsSegmentComposition>();
    AddComposition<cargo::LogisticsCentreComposition>();
    AddComposition<cargo::CargoProviderConveyorComposition>();
    AddComposition<cargo::CraneComposition>();
    AddComposition<cargo::CargoTransferComposition>();
    AddComposition<location_ui::ParticlesComposition>();
    AddComposition<RenderingComposition>();
    AddComposition<cargo::CargoStorageComposition>();
    AddComposition<cargo::ProducingPlatformComposition>();
    AddComposition<SpecialSlotComposition>();
    AddComposition<cargo::CargoTransferConveyorComposition>();
    AddComposition<tutorial::TutorialComposition>();
    AddComposition<economy::BoosterSequenceComposition>();
    AddComposition<cargo::CargoIssueComposition>();
    AddComposition<TeaserSegmentComposition>();
    AddComposition<HarborSegmentComposition>();
    AddComposition<economy::ObjectiveComposition>();
}

// Launch comes first, so that what is created at launch exists before the first command runs. The
// loop pointer is set before the dispatch, but the loop passes nothing on until
// StartSegmentModuleCommand starts it.
void LocationContext::StartSession() {
    Launch();
    _updateLoop = &Binder().GetInstance<shell::IUpdateLoopController>();
    Binder().GetInstance<StartLocationSessionSignal>().Dispatch();
}

// The pointer is null until StartSession, so frames given to a merely composed location are
// ignored.
void LocationContext::OnUpdate(float deltaTime) {
    if (_updateLoop != nullptr) {
        _updateLoop->Update(deltaTime);
    }
}

// _isActive is not tested here, so the caller decides which location gets this half of the frame,
// in which input is read and views move.
void LocationContext::OnLateUpdate(float deltaTime) {
    if (_updateLoop != nullptr) {
        _updateLoop->InputUpdate(deltaTime);
    }
}

// The objects are switched on and the flag is set before the signal goes out, so its listeners
// find the location active in both respects.
void LocationContext::EnableView() {
    GetContextView().SetActive(true);
    _isActive = true;
    Binder().GetInstance<LocationViewActivatedSignal>().Dispatch();
}

// Mirrors EnableView: the signal goes out first, so listeners can still work with a visible
// location's objects before they are switched off. The segments go on being simulated whenever
// OnUpdate is called.
void LocationContext::DisableView() {
    Binder().GetInstance<LocationContextDisabledSignal>().Dispatch();
    _isActive = false;
    GetContextView().SetActive(false);
}

} // namespace quayvale::playfield
