/*
 * Turns each menu or popup request it hears into an event named "ui_open_" plus the screen's type
 * name, with a uiType parameter that tells menus from popups.
 */
#include "shell/services/analytics/gui_analytics_controller.h"

#include "shell/gui/gui_parameters.h"

namespace quayvale::shell {

void GuiAnalyticsController::PostConstruct() {
    _createMenu->AddListener(
        this, [this](const std::shared_ptr<IMenuParameters>& menu) { Report(menu->MenuType(), "Menu"); });
    _createPopup->AddListener(this, [this](const PopupRequest& popup) { Report(popup->PopupType(), "Popup"); });
}

void GuiAnalyticsController::Report(TypeId screenType, const char* uiType) {
    // Building the name and sending the event are both covered, so a standard exception from
    // either is logged instead of travelling back into the signal that called the listener.
    try {
        _analytics->ReceiveEvent("ui_open_" + std::string(WithoutNamespaces(screenType->name)),
                                 {AnalyticsEventParameter("uiType", uiType)});
    } catch (const std::exception& exception) {
        _errors->LogError(
            fmt::format("GuiAnalyticsController: Encountered exception while trying to report UI creation event. {}",
                        exception.what()));
    }
}

} // namespace quayvale::shell
