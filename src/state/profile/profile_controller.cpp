#include "state/profile/profile_controller.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "framework/mvc/instance_provider.h"
#include "shell/loop/update_agent.h"
#include "state/model/game_state.h"
#include "state/profile/profile_repository.h"
#include "state/profile/time_texts.h"

namespace quayvale::state {

void ProfileController::PostConstruct() {
    Application& application = Application::Current();
    application.PauseChanged.Subscribe(this, &ProfileController::SaveNow);
    application.Quitting.Subscribe(this, &ProfileController::SaveNow);
    if (!application.IsEditor()) {
        application.FocusChanged.Subscribe(this, &ProfileController::SaveNow);
    }
    shell::TavikUpdateAgent::Create(_root.Get()).OnUpdate.Subscribe(this, &ProfileController::OnFrame);
    _currencyDeducted->AddListener(this, [this] { _lastImportantEventFrame = Time::FrameCount(); });
    _idleTimeCalculated->AddListener(this, [this] { _isTimeAwayMeasured = true; });
}

void ProfileController::SaveGameState(bool isAsync) {
    _lastSaveTimeFrame = Time::FrameCount();
    if (!_instances->CanProvideInstance<GameState>()) {
        return;
    }

    auto& state = _instances->GetInstance<GameState>();
    state.MetaInformationState.ModificationTimestamp = Time::UtcNow();
    // A save on the loading screen must not wipe out an absence that has yet to be paid.
    if (_isTimeAwayMeasured) {
        state.IdleGainsState.IdleStartTimestamp = Time::UtcNow();
    }
    const Promise save = _repository->Write(state, isAsync);
    save.Then([modified = state.MetaInformationState.ModificationTimestamp] {
        Log::Info("ProfileController: Saved the game as of {}.", FormatTimestamp(modified));
    });
    save.Catch([](const std::exception& error) {
        Log::Error("ProfileController: Encountered exception while trying to save player profile {} ", error.what());
    });
}

void ProfileController::OnFrame() {
    const int frame = Time::FrameCount();
    if (_lastImportantEventFrame && frame - *_lastImportantEventFrame >= TimeFrameToWaitAfterImportantEvent) {
        Log::Info("ProfileController: Triggering Game Save after important events.");
        _lastImportantEventFrame.reset();
        SaveGameState(true);
    }
    if (frame - _lastSaveTimeFrame >= MaxFramesBetweenSaves) {
        Log::Info("ProfileController: Triggering Game Save after timer has passed since last save.");
        SaveGameState(true);
    }
}

} // namespace quayvale::state
