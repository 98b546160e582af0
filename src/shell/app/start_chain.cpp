/*
 * Takes the game from launch to a running session through a fixed sequence of commands that runs
 * once. Early steps bind what later ones inject: the initialization facade is needed to load and
 * to suspend, and the world facade to start the session. Loading holds the sequence until it
 * reports back, so the world is created only after that.
 */
#include "shell/app/start_chain.h"

#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "playfield/location/location_context_facade.h"
#include "shell/app/app_signals.h"
#include "shell/app/context_controller.h"
#include "shell/loop/loop_signals.h"
#include "shell/services/analytics/analytics_composition.h"
#include "shell/world/world_context.h"
#include "state/model/game_state.h"
#include "state/startup/initialization_context.h"

namespace quayvale::shell {

class SimulationStepController;

namespace {

class ConfigureApplicationCommand final : public Command {
public:
    void Execute() override {
        // Asks for 60 frames per second, and lets the screen sleep after 60 seconds without input.
        Application::Current().targetFrameRate = 60;
        Application::Current().sleepTimeoutSeconds = 60;
    }
};

class CreateInitializationContextCommand final : public Command {
public:
    void Execute() override {
        auto& context = ContextFactory::Create<state::InitializationContext>();
        // InitializeApplicationCommand and SuspendInitializationContextCommand inject this facade,
        // so the binding must exist before either is created.
        Binder().Bind<state::IInitializationContextFacade>().ToValue(&context);
    }
};

/// Every canvas brings its own event system, and a second one would handle each touch again.
class EnsureNoEventSystemExistsCommand final : public Command {
public:
    void Execute() override {
        // Immediate destruction is what ends the loop: an object that was only marked for removal
        // later could be found again and again.
        while (SceneObject* stray = Scene::Current().Find("EventSystem")) {
            stray->DestroyImmediately();
        }
    }
};

class InitializeApplicationCommand final : public Command {
public:
    void Execute() override {
        // Holds the sequence at this step. Release is handed over as the callback below, and the
        // next command waits for that call.
        Retain();
        // Built before the test key is looked at, so a pending switch for a new player is used up
        // even when these instructions are not bound.
        const state::InitializationInstructions ordinary{ProfileInstructions(), ConfigurationInstructions()};
        // With this key set, nothing is bound here, and GetInstance below depends on instructions
        // that were bound earlier.
        if (!_application.Preferences().HasKey("LoadTestConfig")) {
            Binder()
                .Bind<state::InitializationInstructions>()
                .To<state::InitializationInstructions>(ordinary)
                .ToSingleton();
        }
        _initialization->InitializeApplication({this, &Command::Release},
                                               Binder().GetInstance<state::InitializationInstructions>());
    }

private:
    state::LoadConfigurationFromRepoInstructions ConfigurationInstructions() const {
        // In the editor the stored preference picks the source as a plain number, cast without a
        // range check. Builds ignore it and choose by build type.
        if (_application.IsEditor()) {
            return {static_cast<state::ConfigSource>(_application.Preferences().GetInt("ConfigSource"))};
        }
        return {_application.IsDevelopmentBuild() ? state::ConfigSource::RemoteDev : state::ConfigSource::RemoteCloud};
    }

    /// The switch for a new player works once.
    state::LoadProfileInstructions ProfileInstructions() const {
        constexpr std::string_view Switch = "ForceNewPlayer";
        if (!_application.IsEditor() || !_application.Preferences().HasKey(Switch)) {
            return {};
        }
        // Deleted before the instructions are returned, so the next start loads the ordinary
        // profile again.
        _application.Preferences().Delete(Switch);
        return {.ForceNewProfile = true};
    }

    Application& _application = Application::Current();
    Inject<state::IInitializationContextFacade> _initialization{this};
};

class CreateWorldContextCommand final : public Command {
public:
    void Execute() override {
        auto& world = ContextFactory::Create<WorldContext>();
        // The controller knows the world before the world starts, so a step of that start can
        // already find it there.
        _contextController->Add(world);
        world.Start();
        Binder().Bind<IWorldContextFacade>().ToValue(&world);
    }

private:
    Inject<IContextController> _contextController{this};
};

/// Creates the main loop by asking for it.
class StartUpdateLoopCommand final : public Command {
public:
    void Execute() override {}

private:
    // The injection is the whole work of this command, which is why Execute is empty. Removing the
    // field as unused would leave the loop uncreated by this step.
    Inject<SimulationStepController> _simulationStepController{this};
};

class StartSessionCommand final : public Command {
public:
    void Execute() override {
        // The world and every location start their sessions before the signal goes out, and the
        // first view is enabled only after that. Listeners to the signal can thus count on all
        // sessions while nothing is shown yet.
        _world->StartSession();
        for (playfield::ILocationContextFacade* location : _contextController->LocationContexts()) {
            location->StartSession();
        }
        _locationsInitialized->Dispatch();
        _switchToLocation->Dispatch(_gameState->LastVisitedLocationIndex);
        _calculateInactivityTime->Dispatch();
    }

private:
    Inject<IWorldContextFacade> _world{this};
    Inject<IContextController> _contextController{this};
    Inject<state::IGameState> _gameState{this};
    Inject<LocationContextsInitializedSignal> _locationsInitialized{this};
    Inject<SwitchToLocationContextSignal> _switchToLocation{this};
    Inject<CalculateApplicationInactivityTimeSignal> _calculateInactivityTime{this};
};

class SuspendInitializationContextCommand final : public Command {
public:
    void Execute() override { _initialization->Suspend(); }

private:
    Inject<state::IInitializationContextFacade> _initialization{this};
};

} // namespace

void BindStartChain(CommandBinding& start) {
    // The order carries the dependencies: creating the initialization context comes before
    // loading, and the world before the session. Suspending comes last, when the switch to a
    // location has been dispatched.
    start.To<ConfigureApplicationCommand>()
        .To<CreateInitializationContextCommand>()
        .To<StartAnalyticsCompositeCommand>()
        .To<EnsureNoEventSystemExistsCommand>()
        .To<InitializeApplicationCommand>()
        .To<StartAdsAnalyticsCommand>()
        .To<CreateWorldContextCommand>()
        .To<StartUpdateLoopCommand>()
        .To<StartSessionCommand>()
        .To<SuspendInitializationContextCommand>()
        .InSequence()
        .Once();
}

} // namespace quayvale::shell
