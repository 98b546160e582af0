#pragma once

#include "economy/boosters/offer_contexts.h"
#include "shell/gui/gui_signals.h"
#include "shell/gui/screens.h"
#include "shell/services/ads/ads_provider.h"

namespace quayvale::state {
class ILocalizationController;
} // namespace quayvale::state

namespace quayvale::economy {

/// The menu of an offer for a video. Its template shows the button while there is a video, and a spinner otherwise.
class WatchAdsOfferMV final : public shell::MenuMV {
public:
    void Initialize(const ContextPtr& /*context*/) override { ModelUpdate(0); }
    void ModelUpdate(float /*deltaTime*/) override { AdsAvailable = _ads->GetRVAvailable(); }

    Property<bool> AdsAvailable{this, "AdsAvailable"};

private:
    Inject<shell::IAdsProvider> _ads{this};
};

/// What the mediators of all one-video offers do alike. The menu closes when the video ends, however it ends, and only
/// a video that was watched to its end pays.
class WatchAdsOfferMediator : public Injectable {
protected:
    WatchAdsOfferMediator(std::string menuPath, shell::RVContext placement);

    /// Wires up the menu's context. Call it once, from `PostConstruct`.
    void Adopt(std::shared_ptr<WatchAdsOfferContext> context);
    void PreInitializeMenu();
    void OpenMenu();
    state::ILocalizationController& Localization() const { return *_localization; }

private:
    virtual void OnWatched() = 0;
    /// Not called when taking the gift closes the menu.
    virtual void OnClosed() {}

    shell::MenuRequest Request() const;
    void OnVideoEnded(shell::RVResult result);
    void Close();

    Inject<state::ILocalizationController> _localization{this};
    Inject<shell::IAdsProvider> _ads{this};
    Inject<IAdIncentiveController> _adIncentive{this};
    Inject<shell::CreateMenuSignal> _createMenu{this};
    Inject<shell::CloseMenuSignal> _closeMenu{this};
    Inject<shell::PreInitializeMenuSignal> _preInitializeMenu{this};
    std::string _menuPath;
    shell::RVContext _placement;
    std::shared_ptr<WatchAdsOfferContext> _menuContext;
};

} // namespace quayvale::economy
