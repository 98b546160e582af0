#pragma once

#include "shell/gui/gui_signals.h"
#include "shell/services/analytics/analytics.h"

namespace quayvale::shell {

/// Reports every request for a menu or popup that its context hears. All contexts hear a popup's, so each reports it.
class GuiAnalyticsController final : public Injectable {
public:
    void PostConstruct() override;

private:
    void Report(TypeId screenType, const char* uiType);

    Inject<CreateMenuSignal> _createMenu{this};
    Inject<CreatePopupSignal> _createPopup{this};
    Inject<IAnalyticsEventReceiver> _analytics{this};
    Inject<IAnalyticsErrorConsumer> _errors{this};
};

} // namespace quayvale::shell
