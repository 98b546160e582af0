/*
 * Fills one shared context with what a location's HUD shows and passes its button presses on as
 * signals. Construction subscribes the refresh methods first, then loads sprites, companies and
 * starting values, and only then dispatches the overlay that receives the context. After that,
 * signals from currencies, boosters, idle gains, reputation and objectives rerun the matching
 * refresh method, which reads current state from its controller again instead of adding up
 * changes. Balances and the idle rate depend on whether the location is active, and showing the
 * location brings them up to date.
 */
#include "cargo/issues/cargo_issue_button_context.h"
#include "economy/boosters/booster_sequence.h"
#include "economy/boosters/booster_sequence_signals.h"
#include "economy/idle_gains/idle_gains.h"
#include "economy/idle_gains/idle_gains_signals.h"
#include "economy/objectives/objective_menu.h"
#include "economy/objectives/objective_signals.h"
#include "economy/objectives/objectives.h"
#include "economy/reputation/companies.h"
#include "economy/reputation/reputation.h"
#include "economy/reputation/reputation_gain_context.h"
#include "economy/reputation/reputation_signals.h"
#include "engine/core/log.h"
#include "location_ui/hud/hud_context.h"
#include "location_ui/location_ui_compositions.h"
#include "location_ui/mediator.h"
#include "location_ui/queries.h"
#include "playfield/location/location_context_facade.h"
#include "playfield/location/location_signals.h"
#include "shell/app/app_signals.h"
#include "shell/gui/gui_controllers.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/gui_signals.h"
#include "shell/gui/screens.h"
#include "shell/icons/icon_provider.h"
#include "shell/loop/update_controller.h"
#include "state/boosters/booster_controller.h"
#include "state/boosters/booster_signals.h"
#include "state/currency/currency_controller.h"
#include "state/currency/currency_signals.h"
#include "state/localization/localization.h"
#include "state/model/currency.h"
#include "state/model/enumerations.h"
#include "state/model/feature_states.h"
#include "state/offers/price_formatter.h"

namespace quayvale::location_ui {

namespace {

// Used only if reputation is still locked when the mediator is constructed; an unlocked feature
// registers no poll.
constexpr float UnlockPollSeconds = 2;
constexpr float UnlockPollDelaySeconds = 0.25f;

/// Keeps a location's HUD up to date, also while the location is hidden (its balances only from when it is shown
/// again), and turns its buttons into signals.
class HudMediator final : public Mediator {
public:
    // AddCompanies has to run before RefreshReputation, because the gauges index into the company
    // contexts it creates. The overlay is dispatched after the refreshes, so the context it is
    // given already holds their results.
    void PostConstruct() override {
        Listen();
        ConnectButtons();
        _context->SoftCurrencySprite = _icons->LoadCurrencySprite(state::SoftCurrencyCode);
        _context->HardCurrencySprite = _icons->LoadCurrencySprite(state::HardCurrencyCode);
        _context->CargoIssueButtonContexts = &_cargoIssues->ButtonContexts();
        // Read once from the configuration: whether a rainbow booster is configured at all, not
        // whether one is running.
        _context->IsRainbowBoosterOffered = _boosterSequence->RainbowBooster.has_value();
        AddCompanies();
        RefreshBalances();
        RefreshObjectiveButton();
        RefreshIdleRate();
        RefreshBoosters();
        RefreshReputation();
        _createOverlay->Dispatch(shell::MakeOverlay<shell::OverlayMV>(_context, "OverlayPrefabs/HudOverlayMV"));

        // No signal listened to here reports that reputation has been unlocked, so a locked
        // feature is polled for. The flag is set before the check, which lets both cases share the
        // one property.
        _context->ReputationGainsIsActive = _reputation->IsFeatureUnlocked();
        if (!_context->ReputationGainsIsActive) {
            _updates->Register({this, &HudMediator::PollReputationUnlock}, UnlockPollSeconds, UnlockPollDelaySeconds);
        }
    }

private:
    void Listen() {
        _currencySettled->AddListener(this, &HudMediator::RefreshBalances);
        _locationShown->AddListener(this, &HudMediator::CatchUp);
        _idleGainsChanged->AddListener(this, &HudMediator::OnIdleRateChanged);
        _boostersChanged->AddListener(this, &HudMediator::RefreshBoosters);
        _currencyGained->AddListener(this, &HudMediator::OnCurrencyGained);
        _rewardUnlocked->AddListener(this, &HudMediator::RefreshReputation);
        _rewardCollected->AddListener(this, &HudMediator::RefreshReputation);
        _objectiveChanged->AddListener(this, &HudMediator::RefreshObjectiveButton);
        _objectiveCompleted->AddListener(this, &HudMediator::RefreshObjectiveButton);
        // Raised as a passing event with the boosted flag, not stored, so nothing of it remains in
        // the context for a later refresh.
        _collectIdleGains->AddListener(this, [this](bool isBoosted) { _context->IdleCashGained.Raise(isBoosted); });
        // The sponsor button's state lives only in this property: the show signal sets it, the
        // finished signal clears it, and no refresh method recomputes it.
        _showSponsor->AddListener(this, [this] { _context->HcSponsorActive = true; });
        _sponsorFinished->AddListener(this, [this] { _context->HcSponsorActive = false; });
        // The rate's unit is a translated word, and a built-up rate may not change again for a long time.
        _localization->LanguageChanged().Subscribe(this, &HudMediator::RefreshIdleRate);
    }

    // Forward captures a reference to the signal itself, so these signals must live as long as the
    // button subscriptions do.
    void ConnectButtons() {
        Forward(_context->ExitSelected, *_requestQuit);
        Forward(_context->OpenDevelopmentMenuSelected, *_openDevelopmentMenu);
        Forward(_context->OpenSettingsSelected, *_openSettings);
        Forward(_context->OpenBoostMenuSelected, *_openBoostMenu);
        Forward(_context->OpenWorldMapSelected, *_switchToWorld);
        Forward(_context->OpenReputationDescriptionSelected, *_openReputationDescription);
        Forward(_context->OpenReputationScreenSelected, *_openReputationScreen);
        Forward(_context->OpenRainbowBoosterMenuSelected, *_openRainbowMenu);
        Forward(_context->OpenHcSponsorMenuSelected, *_openSponsorMenu);
        Forward(_context->OpenObjectiveMenuSelected, *_openObjectiveMenu);
        // Whether the objective menu is open takes part in the warning, so a press of its button
        // also recomputes the warning, besides forwarding the signal.
        _context->OpenObjectiveMenuSelected.Subscribe(this, &HudMediator::RefreshObjectiveButton);
    }

    // Adds one context for each company code, in the order CompanyCode gives them. RefreshGauges
    // pairs codes and contexts by position alone, so that order and the number of codes must stay
    // the same afterwards.
    void AddCompanies() {
        for (const std::string& code : _reputation->CompanyCode()) {
            const economy::CompanyViewConfiguration& look = _companyLooks->GetViewConfigurationByReputationType(code);
            const auto company = std::make_shared<HudCompanyContext>();
            company->Color = look.ColorNeutral;
            company->Emblem = look.ReputationSprite;
            _context->Companies.Add(company);
        }
    }

    /// A hidden HUD catches up when its location is shown: every credit would otherwise set the balances of each
    /// location built, and lay them out again, and every purchase would add up the income of the whole game once for
    /// each of them.
    void CatchUp() {
        // RefreshBalances checks IsActive itself, so the location must already count as active
        // when the shown signal arrives, or the old balances would stay.
        RefreshBalances();
        // The exchange clears the flag as it reads it. Three rate changes while hidden thus cost
        // one refresh at the next showing, and a further showing without a change costs none.
        if (std::exchange(_isIdleRateBehind, false)) {
            RefreshIdleRate();
        }
    }

    void RefreshBalances() {
        // This also holds for the call from PostConstruct: a location that starts hidden keeps the
        // context's initial balances until CatchUp runs.
        if (!_location->IsActive()) {
            return;
        }
        _context->SoftCurrencyStock = _currencies->Balance(state::SoftCurrencyCode);
        _context->HardCurrencyStock = _currencies->Balance(state::HardCurrencyCode);
    }

    void OnIdleRateChanged() {
        // Assigned on every change, not only set, so a change that arrives while the location is
        // active also clears an old mark. Hidden: the mark becomes true and nothing is computed.
        // Active: it becomes false and the rate is refreshed at once.
        _isIdleRateBehind = !_location->IsActive();
        if (!_isIdleRateBehind) {
            RefreshIdleRate();
        }
    }

    // Has no check for a hidden location: PostConstruct and a language change call it directly,
    // and the hidden case is handled by OnIdleRateChanged. It leaves _isIdleRateBehind alone, so a
    // rate marked as behind is still refreshed on showing.
    void RefreshIdleRate() {
        const std::int64_t rate = _idleGains->SoftCurrencyPerMinute();
        _context->IdleCurrencyStock = rate;
        // Number and unit are joined here, so both follow the current language. If the formatter
        // gives 1.5K and the translated word is min, the text becomes 1.5K/min.
        _context->IdleCurrencyStockString = _prices->Format(rate) + "/" + _localization->GetText("UI_Minutes_Short");
    }

    void RefreshBoosters() {
        ShowBooster(state::BoosterType::SoftCurrency, _context->BoostSoftCurrencyIsActive,
                    _context->BoostSoftCurrencyValue, _context->BoostSoftCurrencyValueString);
        ShowBooster(state::BoosterType::HardCurrency, _context->BoostHardCurrencyIsActive,
                    _context->BoostHardCurrencyValue, _context->BoostHardCurrencyValueString);
    }

    // Writes the three properties together so that they agree. With an active booster of
    // multiplier 2 they become true, 2 and the formatted 2; with none they become false, 0 and an
    // empty label, which removes what the last booster left behind.
    void ShowBooster(state::BoosterType type, Property<bool>& isActive, Property<double>& multiplier,
                     Property<std::string>& label) const {
        // The pointer is null when no booster of this type is active. It is used only within this
        // call and not kept.
        const state::BoosterState* booster = state::FirstActiveBooster(*_boosters, type);
        isActive = booster != nullptr;
        multiplier = booster != nullptr ? booster->Multiplier : 0;
        label = booster != nullptr ? FormatMultiplier(booster->Multiplier, _localization->Numbers()) : "";
    }

    void RefreshReputation() {
        // An achieved, uncollected reward raises the warning only if it passes all three tests:
        // the configuration has a reward for the id, it is not composite, and it belongs to this
        // location. HasReward comes first, so ids without a reward never reach the other two
        // questions. One match is enough, and an empty list gives no warning.
        _context->IsReputationWarningShown = std::ranges::any_of(_reputation->AchievedUncollectedIds(), [this](int id) {
            return _milestones->HasReward(id) && !_reputation->IsRewardComposite(id) &&
                   _reputation->IsRewardForLocation(id, _location->LocationIndex());
        });
        RefreshGauges();
    }

    void RefreshGauges() {
        // Walks the codes in the same order as AddCompanies, so the third code updates the third
        // context. A code added later would index past the end.
        int index = 0;
        for (const std::string& code : _reputation->CompanyCode()) {
            // A waiting reward shows a full gauge, even if progress towards the one after it is
            // only 0.2. Once it is collected, the refresh shows 0.2.
            _context->Companies[index++]->ReputationProgressNextReward =
                _reputation->HasCollectableRewards(code) ? 1 : _reputation->GetProgressToNextReward(code);
        }
    }

    // Completed objectives raise the warning whether or not the menu is open. Objectives not yet
    // introduced raise it only while the menu is closed: with none completed and one not
    // introduced, it shows until the objective menu is the active one.
    void RefreshObjectiveButton() {
        const CanvasFacade<shell::MenuMV>* menu = _menus->ActiveMenu();
        // The active menu may be none, or some other menu. The cast tells the objective menu apart
        // by its type, and the null check must come before the dereference.
        const bool isMenuOpen =
            menu != nullptr && dynamic_cast<economy::ObjectiveMenuMV*>(&menu->CanvasMV()) != nullptr;
        _context->IsObjectiveMenuWarningShown =
            _objectives->HasCompletedObjectives() || (!isMenuOpen && _objectives->HasNotIntroducedObjectives());
        _context->IsObjectiveMenuButtonShown = _objectives->IsRewardedObjectivesFeatureUnlocked();
    }

    // Ordinary currencies end here after the lookup; their balances follow the settled signal
    // instead. For a reputation currency the same code also names the company, for its colour here
    // and its gauge in RefreshGauges.
    void OnCurrencyGained(const std::string& code, std::int64_t amount, state::CurrencySourceContext /*source*/) {
        const state::CurrencyConfiguration* currency = _currencies->GetCurrencyConfig(code);
        if (currency == nullptr) {
            Log::Error("HudMediator: Unable to handle currency gained with currency code:{}", code);
            return;
        }
        if (!currency->IsReputation) {
            return;
        }
        // A hidden HUD plays no notices, so they would pile up until the player comes back.
        if (_location->IsActive()) {
            _context->AddReputationGain(amount, _companyLooks->GetViewConfigurationByReputationType(code).Color);
        }
        // Outside the check for an active location on purpose: a gain made while hidden adds no
        // notice, yet its gauge must be right when the HUD is shown.
        RefreshGauges();
    }

    void PollReputationUnlock() {
        if (_reputation->IsFeatureUnlocked()) {
            // The MethodId must name the same object and method as the registration in
            // PostConstruct, or the poll would go on. Nothing here sets the flag back to false.
            _updates->Unregister(MethodId(this, &HudMediator::PollReputationUnlock));
            _context->ReputationGainsIsActive = true;
        }
    }

    Inject<state::ICurrencyController> _currencies{this};
    Inject<state::IBoosterController> _boosters{this};
    Inject<economy::IBoosterSequenceConfiguration> _boosterSequence{this};
    Inject<state::IPriceFormatter> _prices{this};
    Inject<state::ILocalizationController> _localization{this};
    Inject<shell::IIconProvider> _icons{this};
    Inject<shell::IMenuGuiController> _menus{this};
    Inject<shell::IUpdateController> _updates{this};
    Inject<playfield::ILocationContextFacade> _location{this};
    Inject<cargo::ICargoIssueMediator> _cargoIssues{this};
    Inject<economy::IIdleGainsController> _idleGains{this};
    Inject<economy::IReputationController> _reputation{this};
    Inject<economy::IReputationConfiguration> _milestones{this};
    Inject<economy::ICompanyViewConfigurationProvider> _companyLooks{this};
    Inject<economy::IObjectiveController> _objectives{this};

    // These signals are listened to, except for none that this class dispatches; the ones it sends
    // follow in the next group.
    Inject<state::CurrencySettledSignal> _currencySettled{this};
    Inject<playfield::LocationViewActivatedSignal> _locationShown{this};
    Inject<state::CurrencyGainedSignal> _currencyGained{this};
    Inject<state::BoostersStateChangedSignal> _boostersChanged{this};
    Inject<economy::IdleGainsValueChangedSignal> _idleGainsChanged{this};
    Inject<economy::CollectIdleGainsSignal> _collectIdleGains{this};
    Inject<economy::NewReputationRewardUnlockedSignal> _rewardUnlocked{this};
    Inject<economy::ReputationRewardCollectedSignal> _rewardCollected{this};
    Inject<economy::CurrentObjectiveChangedSignal> _objectiveChanged{this};
    Inject<economy::ObjectiveCompletedSignal> _objectiveCompleted{this};
    Inject<economy::ShowHcSponsorButtonSignal> _showSponsor{this};
    Inject<economy::HcSponsorFinishedSignal> _sponsorFinished{this};

    Inject<shell::CreateOverlaySignal> _createOverlay{this};
    Inject<shell::RequestApplicationQuitSignal> _requestQuit{this};
    Inject<shell::OpenDevelopmentMenuSignal> _openDevelopmentMenu{this};
    Inject<shell::OpenSettingsSignal> _openSettings{this};
    Inject<shell::SwitchToWorldContextSignal> _switchToWorld{this};
    Inject<economy::OpenProfitBoosterMenuSignal> _openBoostMenu{this};
    Inject<economy::OpenReputationDescriptionPopupSignal> _openReputationDescription{this};
    Inject<economy::OpenReputationScreenSignal> _openReputationScreen{this};
    Inject<economy::OpenRainbowBoosterMenuSignal> _openRainbowMenu{this};
    Inject<economy::OpenObjectiveMenuSignal> _openObjectiveMenu{this};
    Inject<economy::OpenHcSponsorOfferMenuSignal> _openSponsorMenu{this};

    // Created with the object, so it exists before PostConstruct binds buttons and listeners to
    // its members. The overlay is handed a share of it, and both work on the same properties.
    std::shared_ptr<HudContext> _context = std::make_shared<HudContext>();
    // True while the idle rate has changed since the location was hidden and the text has not been
    // recomputed.
    bool _isIdleRateBehind = false;
};

} // namespace

// Nothing needs to ask for the mediator, which works through its subscriptions, so it has to be
// instantiated on launch to do anything. The class is local to its file, which makes this function
// the way to bind it.
void BindHudMediator(IInjectionBinder& binder) {
    binder.Bind<HudMediator>().ToSingleton().InstantiateOnLaunch();
}

} // namespace quayvale::location_ui
