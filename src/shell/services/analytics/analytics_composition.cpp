/*
 * Binds one composite under three interfaces, so adapters registered through IAnalyticsComposite
 * sit behind the same object that reporters reach through the other two. The command then fills
 * that composite, and its order of Add calls is the order in which the adapters hear a report.
 */
#include "shell/services/analytics/analytics_composition.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "shell/services/analytics/ads_analytics_controller.h"
#include "shell/services/analytics/analytics_adapters.h"
#include "shell/services/analytics/analytics_composite.h"

namespace quayvale::shell {

void AnalyticsComposition::Compose() {
    Bind<IAnalyticsEventReceiver, IAnalyticsErrorConsumer, IAnalyticsComposite>()
        .To<AnalyticsComposite>()
        .ToSingleton()
        .CrossContext();
    Bind<AdsAnalyticsController>().ToSingleton();
}

void StartAnalyticsCompositeCommand::Execute() {
    Log::Info("StartAnalyticsCompositeCommand: Executing.");
    _analyticsProxyComposite->Add<CloudAnalyticsAdapter>();
    _analyticsProxyComposite->Add<AndroidPerformanceAdapter>();
    _analyticsProxyComposite->Add<TavikAnalyticsAdapter>();
    // The two conditions are independent: a development build outside the editor gets all six
    // adapters, any other build outside it five, and in the editor it is four or three.
    if (Application::Current().IsDevelopmentBuild()) {
        _analyticsProxyComposite->Add<LogAdapter>();
    }
    if (!Application::Current().IsEditor()) {
        _analyticsProxyComposite->Add<GameStatsAdapter>();
        _analyticsProxyComposite->Add<SocialAnalyticsAdapter>();
    }
}

} // namespace quayvale::shell
