/*
 * Decides when the game is written, and tells the player when writing fails and when it works
 * again. Application events save at once and OnFrame saves in the background; both go through
 * SaveGameState, whose promise ends in OnSaved or OnSaveFailed. Those two share _troubleNotice: a
 * failure sets it and a success takes it away, so a run of failures brings one notice and one
 * all-clear. PostConstruct must run first, as it makes the subscriptions that drive the rest.
 */
#include "state/profile/profile_controller.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "framework/mvc/instance_provider.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/popups.h"
#include "shell/gui/shared_contexts.h"
#include "shell/loop/update_agent.h"
#include "state/localization/localization.h"
#include "state/model/game_state.h"
#include "state/profile/profile_repository.h"
#include "state/profile/time_texts.h"

#include <cerrno>
#include <system_error>

namespace quayvale::state {
namespace {

constexpr const char* TroubleNoticePath = "PopupPrefabs/SaveTroubleNoticePopupMV";
constexpr const char* SavesAgainNoticePath = "PopupPrefabs/SavesAgainNoticePopupMV";

/// What the save notices show.
struct SaveNoticeContext final : shell::PopupDefaultContext {
    Property<std::string> Headline{this, "Headline"};
    Property<std::string> Reason{this, "Reason"};
};

std::string_view ReasonKey(SaveTrouble trouble) {
    switch (trouble) {
    case SaveTrouble::NoRoom: return "Save_Trouble_No_Room";
    case SaveTrouble::NoPermission: return "Save_Trouble_No_Permission";
    case SaveTrouble::NoFolder: return "Save_Trouble_No_Folder";
    // The game stops saving, and the player is told why as a second game would be.
    case SaveTrouble::AnotherGame: return "Game_Already_Running";
    case SaveTrouble::Other: break;
    }
    return "Save_Trouble_Other";
}

// Points into the given error, so it must not be kept longer than that; null when the error
// carries no system code.
const std::system_error* SystemErrorOf(const std::exception& error) {
    return dynamic_cast<const std::system_error*>(&error);
}

/// A failure of the same cause at another save, or under another file's name, is the same kind.
std::string KindOf(const std::exception& error) {
    // A full disk on Linux gives "generic:28" or "system:28", whatever file was being written;
    // errors without a code are told apart by their whole text.
    const std::system_error* system = SystemErrorOf(error);
    return system != nullptr ? fmt::format("{}:{}", system->code().category().name(), system->code().value())
                             : std::string(error.what());
}

} // namespace

SaveTrouble SaveTroubleOf(const std::exception& error) {
    // Tested by type first, so it wins even over a code that the same error may carry.
    if (dynamic_cast<const DataFolderInUse*>(&error) != nullptr) {
        return SaveTrouble::AnotherGame;
    }
    const std::system_error* system = SystemErrorOf(error);
    // The numbers below mean these causes only in the two standard categories; another library's
    // category may use the same number for something else.
    if (system == nullptr ||
        (system->code().category() != std::generic_category() && system->code().category() != std::system_category())) {
        return SaveTrouble::Other;
    }
    switch (system->code().value()) {
    case ENOSPC:
    case EDQUOT: return SaveTrouble::NoRoom;
    case EACCES:
    case EPERM:
    case EROFS: return SaveTrouble::NoPermission;
    case ENOENT:
    case ENOTDIR: return SaveTrouble::NoFolder;
    default: return SaveTrouble::Other;
    }
}

void ProfileController::PostConstruct() {
    Application& application = Application::Current();
    application.PauseChanged.Subscribe(this, &ProfileController::SaveNow);
    application.Quitting.Subscribe(this, &ProfileController::SaveNow);
    if (!application.IsEditor()) {
        application.FocusChanged.Subscribe(this, &ProfileController::SaveNow);
    }
    shell::TavikUpdateAgent::Create(_root.Get()).OnUpdate.Subscribe(this, &ProfileController::OnFrame);
    // Each deduction restarts the wait: purchases at frames 1000 and 1100 lead to one save at
    // frame 1300.
    _currencyDeducted->AddListener(this, [this] { _lastImportantEventFrame = Time::FrameCount(); });
    _idleTimeCalculated->AddListener(this, [this] { _isTimeAwayMeasured = true; });
}

void ProfileController::SaveGameState(bool isAsync) {
    // Noted even when nothing is saved or the write fails, so the next timed try comes
    // MaxFramesBetweenSaves later, not on the next frame.
    _lastSaveTimeFrame = Time::FrameCount();
    if (!_instances->CanProvideInstance<GameState>()) {
        return;
    }

    auto& state = _instances->GetInstance<GameState>();
    // The times are set before Write so that they are part of what is saved.
    state.MetaInformationState.ModificationTimestamp = Time::UtcNow();
    // A save on the loading screen must not wipe out an absence that has yet to be paid.
    if (_isTimeAwayMeasured) {
        state.IdleGainsState.IdleStartTimestamp = Time::UtcNow();
    }
    const Promise save = _repository->Write(state, isAsync);
    // A save in the background may come back after the game has ended.
    save.Then([modified = state.MetaInformationState.ModificationTimestamp,
               saved = Delegate<>(this, &ProfileController::OnSaved)] {
        // Uses only the captured time, and so needs neither the controller nor the state.
        Log::Info("ProfileController: Saved the game as of {}.", FormatTimestamp(modified));
        saved();
    });
    save.Catch(Delegate<std::exception>(this, &ProfileController::OnSaveFailed));
}

void ProfileController::OnFrame() {
    const int frame = Time::FrameCount();
    if (_lastImportantEventFrame && frame - *_lastImportantEventFrame >= TimeFrameToWaitAfterImportantEvent) {
        Log::Info("ProfileController: Triggering Game Save after important events.");
        _lastImportantEventFrame.reset();
        SaveGameState(true);
    }
    // When both saves are due in the same frame, the one above has just set _lastSaveTimeFrame, so
    // this one does not follow.
    if (frame - _lastSaveTimeFrame >= MaxFramesBetweenSaves) {
        Log::Info("ProfileController: Triggering Game Save after timer has passed since last save.");
        SaveGameState(true);
    }
}

void ProfileController::OnSaved() {
    if (!_troubleNotice) {
        return;
    }
    Log::Info("ProfileController: The game saves again.");
    // Whatever it said no longer holds, whether it is on screen or still waits its turn.
    std::exchange(_troubleNotice, nullptr)->Withdraw();
    const auto notice = std::make_shared<SaveNoticeContext>();
    notice->Headline = Texts().GetText("Save_Works_Again");
    Tell(notice, SavesAgainNoticePath);
}

void ProfileController::OnSaveFailed(const std::exception& error) {
    // Logging and telling are separate: a new kind of failure is logged even while a notice
    // stands, but the notice keeps its first reason until a save lands.
    if (_loggedFailures.insert(KindOf(error)).second) {
        Log::Error("ProfileController: Encountered exception while trying to save player profile {} ", error.what());
    }
    if (_troubleNotice) {
        return;
    }
    const auto notice = std::make_shared<SaveNoticeContext>();
    notice->Headline = Texts().GetText("Save_Trouble_Headline");
    notice->Reason = ReplaceAll(Texts().GetText(ReasonKey(SaveTroubleOf(error))), "\r\n", "\n");
    _troubleNotice = notice;
    Tell(notice, TroubleNoticePath);
}

// Called only from the two outcomes of a write, and a write needs the loaded GameState.
const ILocalizationController& ProfileController::Texts() const {
    return _instances->GetInstance<ILocalizationController>();
}

void ProfileController::Tell(const std::shared_ptr<shell::PopupDefaultContext>& notice, std::string path) {
    _createPopup->Dispatch(shell::MakePrompt<shell::PopupSelfClosingMV>(notice, std::move(path)));
}

} // namespace quayvale::state
