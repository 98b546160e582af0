/*
 * Makes the loaded game state and configuration available for injection, then prepares the
 * services that read them. The commands run in the order listed at the end, and data passes
 * between them through the signal's payload and the binder. Most finish inside Execute; a polling
 * command instead holds the sequence over several frames. The last command reports that loading is
 * complete.
 */
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/platform/time.h"
#include "shell/services/ads/ads_provider.h"
#include "shell/services/analytics/analytics.h"
#include "state/config/columns.h"
#include "state/config/constants_configuration.h"
#include "state/config/location_configuration.h"
#include "state/config/parsed_configuration_collection.h"
#include "state/localization/localization.h"
#include "state/model/game_state.h"
#include "state/startup/consent.h"
#include "state/startup/loading_sequences.h"
#include "state/startup/loading_signals.h"
#include "state/startup/polling_command.h"

namespace quayvale::state {

class ICurrencyController;
class ITransactionController;

namespace {

// Binds the game state as a whole under two keys and several of its parts under their own
// interfaces, so that a consumer can ask for just the part it needs.
class BindGameStateToInterfaceCommand final : public Command {
public:
    void Execute() override {
        const auto& game = Payload<std::shared_ptr<GameState>>();
        BindPart<IGameState>(game, *game);
        BindPart<ICurrencyState>(game, game->CurrencyState);
        BindPart<IIdleGainsState>(game, game->IdleGainsState);
        BindPart<IBoostersState>(game, game->BoostersPersistentState);
        BindPart<IAnalyticState>(game, game->AnalyticState);
        BindPart<IDroneInventoryState>(game, game->DroneInventoryState);
        BindPart<ITutorialPersistentState>(game, game->TutorialPersistentState);
        BindPart<IObjectiveSystemState>(game, game->ObjectiveSystemState);
        BindPart<GameState>(game, *game);
    }

private:
    template <class Key>
    void BindPart(const std::shared_ptr<GameState>& game, Key& part) {
        // An existing binding is removed first, so the key ends up pointing into the newly loaded
        // state and not into an earlier one.
        if (Binder().CanProvideInstance<Key>()) {
            Log::Warning("BindGameStateToInterfaceCommand: {} already exists! This is unexpected behaviour. Will "
                         "attempt Rebind.",
                         TypeName<Key>());
            Binder().Unbind<Key>();
        }
        // This shared pointer points at the part but shares ownership of the whole GameState.
        // Whoever holds a part thus keeps the entire state alive, and the part is never deleted on
        // its own.
        Binder().Bind<Key>().ToValue(std::shared_ptr<Key>(game, &part)).CrossContext();
    }
};

// Binds only the records that are singletons. Records without a registered class, and those of
// which there can be several, are passed over here.
class BindConfigurationToInterfaceCommand final : public Command {
public:
    void Execute() override {
        for (const auto& record : Payload<std::shared_ptr<ParsedConfigurationCollection>>()->Configurations()) {
            const ConfigurationClass* recordClass = ConfigurationClass::Of(*record);
            if (recordClass != nullptr && dynamic_cast<IConfigurationSingleton*>(record.get()) != nullptr) {
                recordClass->bind(Binder(), record);
            }
        }
    }
};

class InitializeConfigurationProviderCommand final : public Command {
public:
    void Execute() override { _provider->Initialize(Payload<std::shared_ptr<ParsedConfigurationCollection>>()); }

private:
    Inject<ILocationConfigurationProvider> _provider{this};
};

class InitializeLocalizationCommand final : public Command {
public:
    void Execute() override {
        // A reference, so a language detected below is also written into the user settings of the
        // game state, and the next run that loads them finds it already chosen.
        Language& language = _gameState->UserSettingsState.Language;
        if (language == Language::None) {
            language = _localization->GetSystemLanguage();
        }
        _localization->LoadLanguage(language);
    }

private:
    Inject<IGameState> _gameState{this};
    Inject<ILocalizationController> _localization{this};
};

class InitializeAdsProviderCommand final : public Command {
public:
    void Execute() override { _ads->Initialize(); }

private:
    Inject<shell::IAdsProvider> _ads{this};
};

/// Creates the controllers of money and boosters by asking for them, now that what they read is bound.
class InitializeEconomyCommand final : public Command {
public:
    void Execute() override {}

private:
    Inject<ITransactionController> _transactions{this};
    Inject<ICurrencyController> _currencies{this};
};

/// Gives analytics and the first rewarded video a moment to get ready, but never makes the game depend on them.
class WaitForServiceInitializationCommand final : public PollingCommand {
public:
    void Execute() override {
        // With a configured time below 1 the command never retains itself, and the sequence moves
        // straight on. This also keeps zero out of the division in Poll.
        if (_constants->LoadingAdLoadingExtraTime >= 1) {
            _startTime = Time::RealSeconds();
            StartPolling();
        }
    }

private:
    void Poll() override {
        // The share of the allowed time that has passed. With 4 seconds allowed and 1 second gone
        // it is 0.25, which the Lerp below turns into a progress of 0.625, since this wait fills
        // the second half of the bar.
        const float fraction =
            (Time::RealSeconds() - _startTime) / static_cast<float>(_constants->LoadingAdLoadingExtraTime);
        // Time is up, so loading goes on without the services. The return matters: Complete has
        // already finished the command, and going on could finish it twice.
        if (fraction >= 1) {
            _analytics->ReceiveEvent("Initialization_LoadTimer_RunOut", "Count", 1);
            Complete();
            return;
        }
        _progressed->Dispatch(Lerp(0.5f, 1.0f, fraction));
        // Both must be ready to end the wait early; one alone leaves it to the timer.
        if (_analytics->IsInitialized() && _ads->GetRVAvailable()) {
            Complete();
        }
    }

    void Complete() {
        // Sent before Finish, which runs the following commands before it returns; the bar would
        // otherwise hear of the full progress only after them.
        _progressed->Dispatch(1);
        Finish();
    }

    Inject<IConstantsConfiguration> _constants{this};
    Inject<shell::IAnalyticsEventReceiver> _analytics{this};
    Inject<shell::IAdsProvider> _ads{this};
    Inject<LoadingSequenceProgressedSignal> _progressed{this};
    float _startTime = 0;
};

class FinalizeLoadingProcessCommand final : public Command {
public:
    void Execute() override { _completed->Dispatch(); }

private:
    Inject<LoadingSequenceCompletedSignal> _completed{this};
};

} // namespace

// The order carries dependencies. The state must be bound before the localization command is given
// it, and the constants before the service wait reads its time limit. The consent popup comes
// before the ads provider starts, and the frame wait comes last before completion is reported.
void AddSecondLoadingSequence(CommandBinding& sequence) {
    sequence.InSequence()
        .To<BindGameStateToInterfaceCommand>()
        .To<BindConfigurationToInterfaceCommand>()
        .To<InitializeConfigurationProviderCommand>()
        .To<InitializeLocalizationCommand>()
        .To<ShowGDPRPopupCommand>()
        .To<InitializeAdsProviderCommand>()
        .To<InitializeEconomyCommand>()
        .To<WaitForServiceInitializationCommand>()
        .To<WaitTavikFrameUpdateCommand>()
        .To<FinalizeLoadingProcessCommand>();
}

} // namespace quayvale::state
