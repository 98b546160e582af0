/*
 * Connects the idle gains popup to the controller, the ads and the collect signal. One context
 * lives as long as the mediator: it is handed over for preparation at construction, refilled on
 * each opening, and its two events lead back here. The plain button collects at once, while the
 * video button closes the menu and leaves collecting to the video's result.
 */
#include "economy/economy_screens.h"
#include "economy/idle_gains/amounts.h"
#include "economy/idle_gains/idle_gains.h"
#include "economy/idle_gains/idle_gains_screen.h"
#include "economy/idle_gains/idle_gains_signals.h"
#include "framework/mvc/instance_provider.h"
#include "playfield/location/location_context_facade.h"
#include "shell/gui/gui_parameters.h"
#include "shell/icons/icon_provider.h"
#include "shell/services/ads/ads_provider.h"
#include "state/offers/price_formatter.h"

namespace quayvale::economy {

namespace {

constexpr const char* IdleGainsPopupPath = "PopupPrefabs/IdleGainsPopupMV";

/// Shows the uncollected gains in the location that is on screen. A video that fails costs only the doubling.
class IdleGainsPopupMediator final : public Injectable {
public:
    void PostConstruct() override {
        _context->CollectWithBoostSelected.Subscribe(this, &IdleGainsPopupMediator::CollectWithBoost);
        _context->CollectSelected.Subscribe(this, &IdleGainsPopupMediator::Collect);
        _context->AdIncentive = _adIncentive->Context();
        _open->AddListener(this, &IdleGainsPopupMediator::Open);
        // Uses the same context as later openings, so what is prepared here stays bound to the
        // data that `UpdateContext` fills in.
        _preInitializeMenu->Dispatch(Request(), _context);
    }

private:
    shell::MenuRequest Request() const { return shell::MakeMenu<IdleGainsScreenMV>(_context, IdleGainsPopupPath); }

    void Open() {
        _adIncentive->SetParentContext(_context);
        // The open signal is shared, so mediators of other locations may hear it too. Without this
        // check a location that is not on screen would create the menu as well.
        if (_location->IsActive()) {
            _createMenu->Dispatch(Request());
            // Runs after the menu was requested. The request carries a pointer to this context, so
            // the values still reach the screen through its properties.
            UpdateContext();
        }
    }

    void UpdateContext() {
        const std::vector<state::Currency> gains = _idleGains->AccumulatedGains();
        _context->IdleGainsString = _prices->Format(SoftCurrencyAmong(gains));
        _context->IdleGainsSprite = _icons->LoadCurrencySprite(state::SoftCurrencyCode);

        // The reputation part is shown only if all four codes have a positive amount. With 5, 3, 2
        // and 0 it stays off, although the four texts are set regardless.
        bool everyCompanyEarned = true;
        for (const auto& [code, text] : {std::pair{"CA", &_context->IdleCAReputationString},
                                         {"CB", &_context->IdleCBReputationString},
                                         {"CC", &_context->IdleCCReputationString},
                                         {"CD", &_context->IdleCDReputationString}}) {
            // A code without an entry in the gains counts as zero.
            const std::int64_t amount = FindAmount(gains, code).value_or(0);
            text->Set(_prices->Format(amount));
            everyCompanyEarned = everyCompanyEarned && amount > 0;
        }
        _context->IsIdleReputationEnabled = everyCompanyEarned;
    }

    void Collect() {
        _collect->Dispatch(false);
        _closeMenu->Dispatch(_context);
        _adIncentive->SetParentContext(nullptr);
    }

    void CollectWithBoost() {
        // No collect signal is sent yet. The gains stay uncollected until `OnVideoEnded` knows
        // whether they are to be doubled.
        _ads->ShowRV(shell::RVContext::DoubleIdle, {this, &IdleGainsPopupMediator::OnVideoEnded});
        _closeMenu->Dispatch(_context);
    }

    void OnVideoEnded(shell::RVResult result) {
        if (result == shell::RVResult::Success) {
            _collect->Dispatch(true);
        } else {
            // A video that did not succeed takes the same path as the plain button, so the player
            // still gets the undoubled gains.
            Collect();
        }
    }

    Inject<shell::CreateMenuSignal> _createMenu{this};
    Inject<shell::CloseMenuSignal> _closeMenu{this};
    Inject<shell::PreInitializeMenuSignal> _preInitializeMenu{this};
    Inject<OpenIdleGainsPopupSignal> _open{this};
    Inject<CollectIdleGainsSignal> _collect{this};
    Inject<IIdleGainsController> _idleGains{this};
    Inject<shell::IAdsProvider> _ads{this};
    Inject<shell::IIconProvider> _icons{this};
    Inject<state::IPriceFormatter> _prices{this};
    Inject<IAdIncentiveController> _adIncentive{this};
    Inject<playfield::ILocationContextFacade> _location{this};
    std::shared_ptr<IdleGainsContext> _context = std::make_shared<IdleGainsContext>();
};

} // namespace

void BindIdleGainsPopupMediator(IInjectionBinder& binder) {
    // The class is local to this file, so no other code can inject it by type. It has to be
    // created at launch, or nobody would listen for the open signal.
    binder.Bind<IdleGainsPopupMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::economy
