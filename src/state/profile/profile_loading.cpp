/*
 * Produces the game state that a session starts with, and binds the classes that do this.
 * LoadState asks the repository for the stored game and falls back on the factory's new one when
 * the answer is null or has no playfield. Either way the state passes through RepairTimestamps
 * before the callback gets it, within the same call.
 */
#include "state/profile/profile_loading.h"

#include "engine/core/log.h"
#include "engine/platform/time.h"
#include "shell/services/analytics/analytics.h"
#include "state/model/game_state.h"
#include "state/profile/profile_controller.h"
#include "state/profile/profile_repository.h"
#include "state/profile/profile_serializer.h"

namespace quayvale::state {

namespace {

/// A moment that was never set must not be paid as time away.
void RepairTimestamps(GameState& state) {
    for (Ticks* moment :
         {&state.MetaInformationState.ModificationTimestamp, &state.IdleGainsState.IdleStartTimestamp}) {
        // A zero, or any moment before EarliestSave, becomes the current time; a later one is left
        // alone, even if it lies in the future.
        if (*moment < EarliestSave.ToTicks()) {
            *moment = Time::UtcNow();
        }
    }
}

class NewPlayerGameStateFactory final : public IGameStateFactory {
public:
    std::shared_ptr<GameState> Create() const override {
        auto state = std::make_shared<GameState>();
        // Without a playfield the game could be saved but not loaded again, since a state with
        // none is refused on reading.
        state->PlayfieldStates.push_back(
            {{VehicleSegmentPersistentState::CreateNewPlayerDefault(SegmentType::Trucks)}});
        state->MetaInformationState.CreationTimestamp = Time::UtcNow();
        state->UserSettingsState.MusicEnabled = true;
        return state;
    }
};

class ProfileLoadingController final : public IStateLoadingController, public Injectable {
public:
    Event<std::string>& LogMessage() override { return _logMessage; }

    void LoadState(OnLoaded onLoaded) override {
        Report("Starting repository read.");
        const std::shared_ptr<GameState> state = Read();
        Report("Repository read completed.");
        if (!state || state->PlayfieldStates.empty()) {
            Report("Repository read came back empty.");
            // The callback is moved away here, so the return below is needed: going on would use
            // it after the move and dereference a state that may be null.
            LoadStateAsNewPlayer(std::move(onLoaded));
            return;
        }
        Report("Game Phase loaded from repository.");
        RepairTimestamps(*state);
        onLoaded(state);
    }

    void LoadStateAsNewPlayer(OnLoaded onLoaded) override {
        const std::shared_ptr<GameState> state = _factory->Create();
        Report("New GameState created.");
        RepairTimestamps(*state);
        onLoaded(state);
    }

private:
    // An exception ends here as null, which LoadState handles like an absent save.
    std::shared_ptr<GameState> Read() {
        try {
            return _repository->Read();
        } catch (const std::exception& error) {
            const std::string report =
                fmt::format("ProfileLoadingController: Failed to load profile with error: {}", error.what());
            _errors->LogError(report);
            _analytics->ReceiveEvent("profile_error_rest", "Count", 1);
            Log::Error("{}", report);
            return nullptr;
        }
    }

    void Report(const std::string& line) const { _logMessage.Raise("GameState: " + line); }

    Inject<IProfileRepository> _repository{this};
    Inject<IGameStateFactory> _factory{this};
    Inject<shell::IAnalyticsEventReceiver> _analytics{this};
    Inject<shell::IAnalyticsErrorConsumer> _errors{this};
    Event<std::string> _logMessage;
};

} // namespace

void PlayerProfileComposition::Compose() {
    Bind<IStateLoadingController>().To<ProfileLoadingController>().ToSingleton();
    // The repository itself isn't bound as a singleton; the files and save counters lie in the
    // Store that it takes from the scene.
    Bind<IProfileRepository>().To<ProfileRepositoryLocal>();
    Bind<ProfileController>().ToSingleton().InstantiateOnLaunch();
    Bind<IGameStateFactory>().To<NewPlayerGameStateFactory>().ToSingleton();
}

} // namespace quayvale::state
