/*
 * Asks for the answer about personalised ads and lets the player reverse it later. Both commands
 * show a prompt and write the answer to `GDPRState` of the shared game state. The first holds
 * itself open until the prompt is answered, while the reversal also saves and restarts.
 */
#include "state/startup/consent.h"

#include "engine/binding/binding_function.h"
#include "engine/platform/application.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/popups.h"
#include "shell/gui/shared_contexts.h"
#include "state/model/game_state.h"
#include "state/profile/profile_controller.h"
#include "state/startup/consent_signals.h"

namespace quayvale::state {

namespace {

/// Gives the consent text the addresses of its links: `setting('links.privacy')`.
const BindingFunction settingFunction("setting", [](const BindingCall& call) -> Value {
    return Application::Current().Settings().GetString(call[0].ToText());
});

/// The ads service takes the answer only as it starts, so a new one restarts the game.
class ShowGDPRResetPopupCommand final : public Command {
public:
    void Execute() override {
        const auto prompt = std::make_shared<shell::PopupPromptContext>();
        // The captured `self` keeps the command alive while the prompt is open. Nothing listens to
        // `Declined`, so declining leaves the answer as it was.
        prompt->Accepted.Subscribe(this, [this, self = shared_from_this()] { Reset(); });
        _createPopup->Dispatch(shell::MakePrompt<shell::PopupPromptMV>(prompt, "PopupPrefabs/GDPRResetPopupMV"));
    }

private:
    void Reset() {
        GDPRState& answer = _gameState->GDPRState;
        // Anything but `Accepted`, including `None`, turns into `Accepted`.
        answer = answer == GDPRState::Accepted ? GDPRState::Declined : GDPRState::Accepted;
        // Saved before the restart is requested, so that the next start can read the new answer.
        _profile->SaveGameState(false);
        Application::Current().RequestRestart();
    }

    Inject<IGameState> _gameState{this};
    Inject<shell::CreatePopupSignal> _createPopup{this};
    Inject<ProfileController> _profile{this};
};

} // namespace

void ShowGDPRPopupCommand::Execute() {
    if (_gameState->GDPRState != GDPRState::None ||
        Application::Current().Preferences().GetString("ForceGDPRSkip") == "True") {
        return;
    }
    // Comes after the early return, so a player who is not asked does not hold up the sequence.
    // `Answer` releases it.
    Retain();
    const auto prompt = std::make_shared<shell::PopupPromptContext>();
    prompt->Accepted.Subscribe(this, [this] { Answer(GDPRState::Accepted); });
    prompt->Declined.Subscribe(this, [this] { Answer(GDPRState::Declined); });
    _createPopup->Dispatch(shell::MakePrompt<shell::PopupPromptMV>(prompt, "PopupPrefabs/GDPRPopupMV"));
    _forcePopup->Dispatch();
}

void ShowGDPRPopupCommand::Answer(GDPRState answer) {
    // Stored before the release, so that whatever runs next already sees the answer.
    _gameState->GDPRState = answer;
    Release();
}

void GDPRComposition::Compose() {
    BindCommand<ShowGDPRResetPopupSignal>().To<ShowGDPRResetPopupCommand>();
}

} // namespace quayvale::state
