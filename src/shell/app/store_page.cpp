/*
 * Opens the game's store page on request and notes the visit in the game state. The signal starts
 * a command, which leaves the choice of address to the controller and then sets the flag.
 */
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "shell/app/app_compositions.h"
#include "shell/app/app_signals.h"
#include "state/model/game_state.h"

namespace quayvale::shell {
namespace {

class IAppController {
public:
    virtual ~IAppController() = default;

    virtual void OpenStorePage() = 0;
};

/// A phone opens the game's page in its store application, and a desktop the same page on the web.
class AppController final : public IAppController {
public:
    void OpenStorePage() override {
        Application& application = Application::Current();
        // The editor takes the web address even when it counts as a mobile platform, since it has
        // no store application to open.
        const bool hasStore = application.IsMobilePlatform() && !application.IsEditor();
        const std::string address =
            application.Settings().GetString(hasStore ? "links.store_application" : "links.store");
        // An unset address ends in a warning, and the application is not asked to open anything.
        if (address.empty()) {
            Log::Warning("OpenStorePage: The store's address is not set.");
            return;
        }
        application.OpenAddress(address);
    }
};

class OpenStorePageCommand final : public Command {
public:
    void Execute() override {
        _appController->OpenStorePage();
        _gameState->AnalyticState.StorePageVisited = true;
    }

private:
    Inject<IAppController> _appController{this};
    Inject<state::IGameState> _gameState{this};
};

} // namespace

void AppComposition::Compose() {
    // The command injects the interface, so the way a page is opened can change without touching
    // the command.
    Bind<IAppController>().To<AppController>().ToSingleton();
    BindCommand<OpenStorePageSignal>().To<OpenStorePageCommand>();
}

} // namespace quayvale::shell
