/*
 * Answers a quit request with a popup, and asks the application to quit only when the player
 * accepts.
 */
#include "engine/platform/application.h"
#include "shell/app/app_compositions.h"
#include "shell/app/app_signals.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/shared_contexts.h"

namespace quayvale::shell {
namespace {

class ApplicationQuitMediator final : public Injectable {
public:
    void PostConstruct() override { _quitRequested->AddListener(this, &ApplicationQuitMediator::AskPlayer); }

private:
    void AskPlayer() {
        const auto prompt = std::make_shared<PopupPromptContext>();
        prompt->Accepted.Subscribe(this, [] { Application::Current().RequestQuit(); });
        _createPopup->Dispatch(MakePrompt<PopupMV>(prompt, "ApplicationQuitPopupMV"));
    }

    Inject<RequestApplicationQuitSignal> _quitRequested{this};
    Inject<CreatePopupSignal> _createPopup{this};
};

} // namespace

void ApplicationQuitComposition::Compose() {
    // Created at launch, because the mediator hears requests only after PostConstruct has added
    // its listener. Nothing here injects it, so it would not come to life otherwise.
    Bind<ApplicationQuitMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::shell
