/*
 * In the editor, plays out a video as a popup. The started signal makes the mediator open the
 * popup on a context that it keeps, and the popup completes on the watched signal. Its cancel
 * operation raises an event of that context, which the mediator turns into a call to the
 * controller; that ends the video and so sends the watched signal.
 */
#include "shell/services/ads/ads_composition.h"

#include "engine/assets/registry.h"
#include "engine/platform/application.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/gui_signals.h"
#include "shell/gui/screens.h"
#include "shell/services/ads/ads_provider.h"
#include "shell/services/ads/ads_providers.h"
#include "shell/services/ads/ads_signals.h"

namespace quayvale::shell {

namespace {

struct AdsPlaceholderContext final : BindingContext {
    Event<> CancelWatchingAds;
    Operation CancelWatching{this, "CancelWatching", CancelWatchingAds};
};

/// Stands in for the video until that ends, however it ends.
class PlaceholderAdsPopupMV final : public PopupMV {
public:
    void Initialize(const ContextPtr& context) override {
        if (std::dynamic_pointer_cast<AdsPlaceholderContext>(context)) {
            SetContext(context);
            _watched->AddOnce(this, [this] { InvokeCompleted(); });
        }
    }

private:
    Inject<RewardedVideoWatchedSignal> _watched{this};
};

const ComponentType<PlaceholderAdsPopupMV> placeholderPopupType;

class PlaceholderAdsMediator final : public Injectable {
public:
    void PostConstruct() override {
        _context->CancelWatchingAds.Subscribe(this, [this] { _controller->Cancel(); });
        _watchStarted->AddListener(
            this, [this] { _createPopup->Dispatch(MakePrompt<PopupMV>(_context, "AdsPlaceholderPopupMV")); });
    }

private:
    Inject<PlaceholderAdsController> _controller{this};
    Inject<RewardedVideoWatchStartedSignal> _watchStarted{this};
    Inject<CreatePopupSignal> _createPopup{this};
    std::shared_ptr<AdsPlaceholderContext> _context = std::make_shared<AdsPlaceholderContext>();
};

} // namespace

void AdsComposition::Compose() {
    if (Application::Current().IsEditor()) {
        // Both types lead to one singleton. The mediator injects the concrete type to reach
        // `Cancel`, which the interface lacks, and must get the very controller that runs the
        // video.
        Bind<IAdsProvider, PlaceholderAdsController>().To<PlaceholderAdsController>().ToSingleton().CrossContext();
        // Nothing here injects the mediator, so it is created at launch to have its listeners in
        // place.
        Bind<PlaceholderAdsMediator>().ToSingleton().InstantiateOnLaunch();
    } else {
        Bind<IAdsProvider>().To<AdMediationAdapter>().ToSingleton().CrossContext();
    }
}

} // namespace quayvale::shell
