/*
 * Carries a one-video offer from opening to closing. `Adopt` ties the menu's close button to
 * `Close` and its watch button to the ad provider, whose result arrives in `OnVideoEnded`. The
 * derived class must adopt a context before it opens or pre-initializes the menu, since both use
 * the stored one.
 */
#include "economy/boosters/watch_ads_offer.h"

#include "engine/assets/registry.h"
#include "shell/gui/gui_parameters.h"

namespace quayvale::economy {

const ComponentType<WatchAdsOfferMV> watchAdsOfferType;

WatchAdsOfferMediator::WatchAdsOfferMediator(std::string menuPath, shell::RVContext placement)
    : _menuPath(std::move(menuPath)), _placement(placement) {}

void WatchAdsOfferMediator::Adopt(std::shared_ptr<WatchAdsOfferContext> context) {
    _menuContext = std::move(context);
    _menuContext->AdIncentive = _adIncentive->Context();
    _menuContext->CloseSelected.Subscribe(this, &WatchAdsOfferMediator::Close);
    _menuContext->WatchAdsSelected.Subscribe(this, [this] {
        _ads->ShowRV(_placement, {this, &WatchAdsOfferMediator::OnVideoEnded});
    });
}

void WatchAdsOfferMediator::PreInitializeMenu() {
    _preInitializeMenu->Dispatch(Request(), _menuContext);
}

void WatchAdsOfferMediator::OpenMenu() {
    _adIncentive->SetParentContext(_menuContext);
    _createMenu->Dispatch(Request());
}

shell::MenuRequest WatchAdsOfferMediator::Request() const {
    return shell::MakeMenu<WatchAdsOfferMV>(_menuContext, _menuPath);
}

void WatchAdsOfferMediator::OnVideoEnded(shell::RVResult result) {
    if (result == shell::RVResult::Success) {
        OnWatched();
    }
    // Runs for every result, so after a success `OnWatched` comes first and `OnClosed` follows.
    Close();
}

void WatchAdsOfferMediator::Close() {
    // Undoes what `OpenMenu` set, so the incentive does not keep this menu as its parent.
    _adIncentive->SetParentContext(nullptr);
    _closeMenu->Dispatch(_menuContext);
    OnClosed();
}

} // namespace quayvale::economy
