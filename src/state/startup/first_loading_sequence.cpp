/*
 * Builds the first stage of the start-up, which obtains a configuration and a game state and
 * passes both on together. For each of the two, `AddFirstLoadingSequence` chooses a command that
 * loads it or one that takes it from the instructions. Either way the result arrives through the
 * same resolved signal, so `HandleFirstStageResolversCommand` need not know its source. That
 * command must listen first, because an injected result is dispatched at once.
 */
#include "engine/core/log.h"
#include "framework/common/condition_resolver.h"
#include "state/config/configuration_loading.h"
#include "state/profile/profile_loading.h"
#include "state/profile/profile_serializer.h"
#include "state/startup/loading_sequences.h"
#include "state/startup/loading_signals.h"
#include "state/startup/polling_command.h"

namespace quayvale::state {

namespace {

// The part of the whole progress that this stage covers. With one of its two results there, it
// reports 0.5 * 1 / 2 = 0.25.
constexpr float FirstStageShare = 0.5f;

/// Waits for the sheets and the saved game without holding up the commands that get them. Its listeners keep it alive.
class HandleFirstStageResolversCommand final : public Command {
public:
    void Execute() override {
        // Kept in a member, because the instructions are handed on only when both results are
        // there, after this method has returned.
        _instructions = Payload<InitializationInstructions>();
        _resolver.ConditionResolved.Subscribe(this, &HandleFirstStageResolversCommand::OnLoadingStatusChanged);
        // Both conditions are registered before the loading commands run. Otherwise the first
        // result could pass for a complete stage.
        Await(*_gameStateResolved, _gameState);
        Await(*_configurationResolved, _configurations);
        _toast->Dispatch("Initialization: First stage started.");
    }

private:
    template <class Result>
    void Await(Signal<Result>& signal, Result& result) {
        // The address of the signal serves as the key of the condition, here and in `ResolveFor`.
        _resolver.AddWaiting(&signal);
        signal.AddListener(this, [this, self = shared_from_this(), &signal, &result](const Result& value) {
            // Stored before the condition is resolved, since resolving the last one leads to
            // `OnLoadingStatusChanged`, which sends both results on.
            result = value;
            _resolver.ResolveFor(&signal);
        });
    }

    void OnLoadingStatusChanged() {
        _progressed->Dispatch(FirstStageShare * static_cast<float>(_resolver.ResolvedCount()) /
                              static_cast<float>(_resolver.TotalCount()));
        // Reached after each result, but only the last one passes the check and sends the
        // prerequisites.
        if (_resolver.IsComplete()) {
            _prerequisitesResolved->Dispatch(_gameState, _configurations, _instructions);
            _toast->Dispatch("Initialization: First stage completed.");
        }
    }

    Inject<GameStateResolvedSignal> _gameStateResolved{this};
    Inject<ConfigurationResolvedSignal> _configurationResolved{this};
    Inject<LoadingSequenceProgressedSignal> _progressed{this};
    Inject<InitializationPrerequisitesResolvedSignal> _prerequisitesResolved{this};
    Inject<CreateLoadingToastSignal> _toast{this};
    ConditionResolver _resolver;
    InitializationInstructions _instructions;
    std::shared_ptr<GameState> _gameState;
    std::shared_ptr<ParsedConfigurationCollection> _configurations;
};

class LoadConfigurationFromRepoCommand final : public PollingCommand {
public:
    void Execute() override {
        StartPolling();
        _toast->Dispatch("Load configuration from remote repository started.");
        const auto* instruction = std::get_if<LoadConfigurationFromRepoInstructions>(
            &Payload<InitializationInstructions>().ConfigurationInstruction);
        if (instruction == nullptr) {
            Log::Error("LoadConfigurationFromRepoCommand: Unable to load configuration. Provided instruction is not of "
                       "the expected type!");
            return;
        }
        // Subscribed before the loading starts, so that its first messages are shown too.
        _loader->LogMessage().Subscribe(this, [this](const std::string& line) { _toast->Dispatch(line); });
        _loader->LoadConfiguration(instruction->Source, {this, &LoadConfigurationFromRepoCommand::OnLoaded});
    }

private:
    // Drives the loader from `StartPolling` in `Execute` until `Finish` in `OnLoaded`.
    void Poll() override { _loader->Update(); }

    void OnLoaded(const std::shared_ptr<ParsedConfigurationCollection>& configurations) {
        Finish();
        _toast->Dispatch("Load configuration from remote repository completed.");
        // The listener captures `this`, so it is removed before the command is done with the
        // loader. Left in place, it could be called after the command is gone.
        _loader->LogMessage().UnsubscribeAll(this);
        _resolved->Dispatch(configurations);
    }

    Inject<IConfigurationLoadingController> _loader{this};
    Inject<ConfigurationResolvedSignal> _resolved{this};
    Inject<CreateLoadingToastSignal> _toast{this};
};

class LoadStateAsPlayerProfileCommand final : public Command {
public:
    void Execute() override {
        // The loader answers through a callback, so the command holds its place in the sequence
        // until `OnLoaded` releases it.
        Retain();
        _toast->Dispatch("Load phase as player profile started.");
        _loader->LogMessage().Subscribe(this, [this](const std::string& line) { _toast->Dispatch(line); });
        const IStateLoadingController::OnLoaded onLoaded(this, &LoadStateAsPlayerProfileCommand::OnLoaded);
        // `std::get` throws if the instruction holds another alternative, so this command belongs
        // only in a sequence whose instructions load a profile.
        if (std::get<LoadProfileInstructions>(Payload<InitializationInstructions>().StateIniInstruction)
                .ForceNewProfile) {
            _toast->Dispatch("Force creating new profile.");
            _loader->LoadStateAsNewPlayer(onLoaded);
        } else {
            _loader->LoadState(onLoaded);
        }
    }

private:
    void OnLoaded(const std::shared_ptr<GameState>& gameState) {
        Release();
        _loader->LogMessage().UnsubscribeAll(this);
        _toast->Dispatch("Load phase as player profile completed.");
        _resolved->Dispatch(gameState);
    }

    Inject<IStateLoadingController> _loader{this};
    Inject<GameStateResolvedSignal> _resolved{this};
    Inject<CreateLoadingToastSignal> _toast{this};
};

class InjectConfigurationFromInstructionsCommand final : public Command {
public:
    void Execute() override {
        _toast->Dispatch("Injecting Configuration.");
        const auto& instruction = Payload<InitializationInstructions>().ConfigurationInstruction;
        // Dispatched within `Execute`, with no waiting, so the listener for this signal has to be
        // in place already.
        _resolved->Dispatch(std::get<InjectedConfigurationInstructions>(instruction).ConfigurationCollection);
    }

private:
    Inject<ConfigurationResolvedSignal> _resolved{this};
    Inject<CreateLoadingToastSignal> _toast{this};
};

/// With nothing to hand over, the start-up stays on the loading screen.
class InjectGameStateFromInstructionsCommand final : public Command {
public:
    void Execute() override {
        _toast->Dispatch("Injecting Phase");
        const auto& instruction =
            std::get<InjectedStateInstructions>(Payload<InitializationInstructions>().StateIniInstruction);
        // A ready game state wins over a serialized one, which is deserialized only when there is
        // no object to hand over.
        if (instruction.GameState) {
            _resolved->Dispatch(instruction.GameState);
        } else if (instruction.SerializedGameState) {
            _resolved->Dispatch(_serializer->Deserialize(*instruction.SerializedGameState));
        } else {
            Log::Error("InjectGameStateFromInstructionsCommand Unable to perform Injected initialization as "
                       "instruction does not contain injectable data.");
        }
    }

private:
    Inject<GameStateResolvedSignal> _resolved{this};
    Inject<CreateLoadingToastSignal> _toast{this};
    Inject<IProfileSerializer> _serializer{this};
};

} // namespace

void AddFirstLoadingSequence(CommandBinding& sequence, const InitializationInstructions& instructions) {
    // The waiting command comes before both sources, or an injected result would be dispatched
    // with nobody listening and the stage would never complete.
    sequence.InSequence().To<WaitTavikFrameUpdateCommand>().To<HandleFirstStageResolversCommand>();
    if (instructions.LoadsConfiguration()) {
        sequence.To<LoadConfigurationFromRepoCommand>();
    } else {
        sequence.To<InjectConfigurationFromInstructionsCommand>();
    }
    // Chosen independently of the configuration, so a loaded configuration can go with an injected
    // game state, and the other way round.
    if (instructions.LoadsProfile()) {
        sequence.To<LoadStateAsPlayerProfileCommand>();
    } else {
        sequence.To<InjectGameStateFromInstructionsCommand>();
    }
}

} // namespace quayvale::state
