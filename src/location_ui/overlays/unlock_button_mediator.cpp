#include "location_ui/location_ui_compositions.h"
#include "location_ui/overlays/unlock_button_overlay.h"
#include "location_ui/overlays/unlockable_entity_view.h"
#include "playfield/location/location_context_facade.h"
#include "playfield/location/location_signals.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/gui_signals.h"
#include "shell/gui/view_registry.h"
#include "shell/icons/icon_provider.h"
#include "state/currency/currency_signals.h"
#include "state/model/currency.h"
#include "state/offers/offer.h"
#include "state/offers/offer_provider.h"
#include "state/offers/offer_signals.h"

namespace quayvale::location_ui {

namespace {

constexpr float UnaffordableAlpha = 0.6f;

/// Gives a price button to everything in the location that is locked and on sale, and buys what is pressed. While the
/// location is hidden, a change of balance leaves its buttons as they are until it is shown again.
class UnlockButtonMediator final : public Injectable {
public:
    void PostConstruct() override {
        _allOffers->OfferCreated().Subscribe(this, &UnlockButtonMediator::Refresh);
        _currencySettled->AddListener(this, &UnlockButtonMediator::RefreshShown);
        _offerCompleted->AddListener(this, &UnlockButtonMediator::Refresh);
        // Without this a location that earns nothing by itself would come back from a restart with nothing on sale.
        _locationShown->AddListener(this, &UnlockButtonMediator::Refresh);
        _positionsChanged->AddListener(this, &UnlockButtonMediator::RefreshPositions);
        _createOverlay->Dispatch(
            shell::MakeOverlay<UnlockButtonOverlayMV>(_context, "OverlayPrefabs/UnlockButtonOverlayMV"));
    }

private:
    /// Every credit and payment changes a balance, and each built location would otherwise look through all its views
    /// for what is on sale, though only the shown one draws its buttons: a hidden one catches up when it is shown.
    void RefreshShown() {
        if (_location->IsActive()) {
            Refresh();
        }
    }

    void Refresh() {
        DropSoldButtons();
        for (const IUnLockableEntityView* view : _views->GetViews<IUnLockableEntityView>()) {
            const std::shared_ptr<state::IOffer> offer = view->IsUnlocked() ? nullptr : view->UnlockOffer();
            if (offer && offer->IsActual() && FindButton(offer) == nullptr && offer->InnerRequirements()) {
                _context->ButtonContexts.push_back(CreateButton(offer, view->UnlockOverlayWorldSpacePosition()));
            }
        }
        for (const std::shared_ptr<ButtonContext>& button : _context->ButtonContexts) {
            button->IsInteractable = button->Offer->IsAffordable();
            button->PriceColor = Color::White().WithAlpha(button->IsInteractable ? 1 : UnaffordableAlpha);
        }
    }

    void RefreshPositions() {
        DropSoldButtons();
        for (const IUnLockableEntityView* view : _views->GetViews<IUnLockableEntityView>()) {
            if (ButtonContext* button = FindButton(view->UnlockOffer())) {
                button->UnlockOverlayWorldSpacePosition = view->UnlockOverlayWorldSpacePosition();
            }
        }
    }

    void DropSoldButtons() {
        std::erase_if(_context->ButtonContexts, [](const auto& button) { return !button->Offer->IsActual(); });
    }

    ButtonContext* FindButton(const std::shared_ptr<state::IOffer>& offer) const {
        const auto found = std::ranges::find(_context->ButtonContexts, offer, &ButtonContext::Offer);
        return found != _context->ButtonContexts.end() ? found->get() : nullptr;
    }

    std::shared_ptr<ButtonContext> CreateButton(const std::shared_ptr<state::IOffer>& offer, const Vec3& position) {
        auto button = std::make_shared<ButtonContext>();
        button->Offer = offer;
        button->UnlockOverlayWorldSpacePosition = position;
        const std::vector<state::Currency>& price = offer->RequiredCurrencies();
        const state::Currency& first = price.empty() ? state::Currency::FallbackCurrency() : price.front();
        button->FirstUnlockPrice = first.Value;
        button->FirstUnlockSprite = _icons->LoadCurrencySprite(first.Code);
        if (price.size() == 2) {
            button->SecondUnlockPrice = price.back().Value;
            button->SecondUnlockSprite = _icons->LoadCurrencySprite(price.back().Code);
            button->IsTwoCurrencies = true;
        }
        button->PurchaseActionSelected.Subscribe(this, [this, offer] { Purchase(offer); });
        return button;
    }

    void Purchase(const std::shared_ptr<state::IOffer>& offer) {
        if (offer->IsActual()) {
            _purchase->Dispatch(offer);
        }
        Refresh();
    }

    Inject<state::IOfferProviderComposite> _allOffers{this, state::MainOfferProviderComposite};
    Inject<shell::IViewRegistry> _views{this};
    Inject<playfield::ILocationContextFacade> _location{this};
    Inject<shell::IIconProvider> _icons{this};
    Inject<shell::CreateOverlaySignal> _createOverlay{this};
    Inject<state::PurchaseOfferSignal> _purchase{this};
    Inject<state::OfferCompletedSignal> _offerCompleted{this};
    Inject<state::CurrencySettledSignal> _currencySettled{this};
    Inject<playfield::LocationViewActivatedSignal> _locationShown{this};
    Inject<playfield::SegmentsPositionsChangedSignal> _positionsChanged{this};
    std::shared_ptr<UnlockButtonContext> _context = std::make_shared<UnlockButtonContext>();
};

} // namespace

void BindUnlockButtonMediator(IInjectionBinder& binder) {
    binder.Bind<UnlockButtonMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::location_ui
