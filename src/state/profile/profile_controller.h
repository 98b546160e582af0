#pragma once

#include "framework/mvc/context_signals.h"
#include "shell/gui/gui_signals.h"
#include "shell/loop/loop_signals.h"
#include "state/currency/currency_signals.h"

#include <set>

namespace quayvale::inline engine {
class SceneObject;
}

namespace quayvale::inline framework {
class IInstanceProvider;
}

namespace quayvale::shell {
struct PopupDefaultContext;
}

namespace quayvale::state {

class ILocalizationController;
class IProfileRepository;

/// Why a save could not land, as the player is told it.
enum class SaveTrouble { NoRoom, NoPermission, NoFolder, AnotherGame, Other };

/// By the system's error code that the failure carries; `Other` for one without, unless another game holds the
/// profile.
SaveTrouble SaveTroubleOf(const std::exception& error);

/// Saves the game: at once whenever the application may be about to end, and in the background soon after a purchase
/// and every few thousand frames. Before the profile is loaded there is nothing to save.
///
/// A save that fails does not stop the next from trying. The player is told once that progress is not being saved and
/// why, and once again when a save lands after that; the log names each kind of failure once a run.
class ProfileController final : public Injectable {
public:
    static constexpr int TimeFrameToWaitAfterImportantEvent = 200;
    static constexpr int MaxFramesBetweenSaves = 6000;

    void PostConstruct() override;
    void SaveGameState(bool isAsync);

private:
    void SaveNow() { SaveGameState(false); }
    void OnFrame();
    void OnSaved();
    void OnSaveFailed(const std::exception& error);
    void Tell(const std::shared_ptr<shell::PopupDefaultContext>& notice, std::string path);
    /// Asked for only when a notice is due: the texts need the loaded game, which this controller does not wait for.
    const ILocalizationController& Texts() const;

    Inject<IInstanceProvider> _instances{this};
    Inject<IProfileRepository> _repository{this};
    Inject<shell::CreatePopupSignal> _createPopup{this};
    Inject<CurrencyDeductedSignal> _currencyDeducted{this};
    Inject<shell::IdleTimeCalculatedSignal> _idleTimeCalculated{this};
    Inject<SceneObject> _root{this, ContextKeys::CONTEXT_VIEW};
    std::optional<int> _lastImportantEventFrame;
    int _lastSaveTimeFrame = 0;
    bool _isTimeAwayMeasured = false;
    /// The notice of the failures since the last save that landed; none while saves land.
    std::shared_ptr<shell::PopupDefaultContext> _troubleNotice;
    std::set<std::string, std::less<>> _loggedFailures;
};

} // namespace quayvale::state
