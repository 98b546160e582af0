/*
 * Fills the menus of three video offers and hands out what they promise. Each mediator writes its
 * texts into a context, passes that to the base class through `Adopt`, and opens the menu on its
 * own signal. After a watched video the investor and sponsor mediators only dispatch a signal,
 * while the rainbow mediator grants its booster directly. The investor menu and its payout command
 * share one calculation. The hard currency booster at the end involves no menu or video.
 */
#include "economy/boosters/video_offers.h"

#include "economy/boosters/booster_sequence.h"
#include "economy/idle_gains/amounts.h"
#include "economy/idle_gains/idle_gains.h"
#include "shell/gui/gui_parameters.h"
#include "shell/gui/popups.h"
#include "shell/gui/shared_contexts.h"
#include "state/config/rows.h"
#include "state/currency/currency_controller.h"
#include "state/localization/localization.h"
#include "state/localization/localized_text.h"
#include "state/offers/price_formatter.h"

namespace quayvale::economy {

namespace {

constexpr const char* RainbowNotificationPath = "PopupPrefabs/RainbowBoosterNotificationPopupMV";
constexpr int NotificationSortingOrder = 100;

/// The minimal bonus is no floor: it is for a game in which nothing reports coins at all.
state::Currency InvestorAmount(const IBoosterSequenceConfiguration& sheet, const IIdleGainsController& idleGains) {
    const std::optional<std::int64_t> perMinute = FindAmount(idleGains.IdleGains(), state::SoftCurrencyCode);
    if (!perMinute) {
        return {state::SoftCurrencyCode, state::CellAt(sheet.InvestorMinimalBonus, 0).value_or(0)};
    }
    const int minutes = state::CellAt(sheet.InvestorIdleTimeMinutes, 0).value_or(0);
    // An income of 120 a minute and 30 minutes give 3600. An entry of zero still counts as found
    // and gives 0, not the minimal bonus; so does a blank minutes cell.
    return state::Currency(state::SoftCurrencyCode, *perMinute) * static_cast<float>(minutes);
}

} // namespace

InvestorMediator::InvestorMediator()
    : WatchAdsOfferMediator("MenuPrefabs/InvestorMenuMV", shell::RVContext::Investor) {}

void InvestorMediator::PostConstruct() {
    // Must come before `PreInitializeMenu`, which sends the context that is stored here.
    Adopt(_context);
    _open->AddListener(this, [this] {
        // The income may have changed since the texts were last filled in, so the offered value is
        // worked out again at each opening.
        UpdateContext();
        OpenMenu();
    });
    Localization().LanguageChanged().Subscribe(this, &InvestorMediator::UpdateContext);
    UpdateContext();
    PreInitializeMenu();
}

void InvestorMediator::UpdateContext() {
    _context->Header = Localization().GetText("Investor_Header");
    _context->Description = Localization().GetText("Investor_Description");
    _context->ButtonText = Localization().GetText("Watch_Ads");
    _context->OfferedValue = _prices->Format(InvestorAmount(*_sheet, *_idleGains).Value);
}

void CollectCurrencyFromInvestorCommand::Execute() {
    // The menu's figure is not passed along, so the credit can differ from it if the income
    // changed while the video ran.
    _transactions->AddCurrency(InvestorAmount(*_sheet, *_idleGains), state::CurrencySourceContext::InvestorAd);
}

HcSponsorMediator::HcSponsorMediator()
    : WatchAdsOfferMediator("MenuPrefabs/HcSponsorMenuMV", shell::RVContext::HcSponsor) {}

void HcSponsorMediator::PostConstruct() {
    Adopt(_context);
    // Opens without a refresh, unlike the investor's menu: these texts depend only on the sheet
    // and the language.
    _open->AddListener(this, &HcSponsorMediator::OpenMenu);
    Localization().LanguageChanged().Subscribe(this, &HcSponsorMediator::UpdateContext);
    UpdateContext();
}

void HcSponsorMediator::UpdateContext() {
    // One value feeds both the description and the offered value, so the two agree. A blank cell
    // shows as 0.
    const std::int64_t gems = state::CellAt(_sheet->HcSponsorValue, 0).value_or(0);
    _context->Header = Localization().GetText("Hc_Sponsor_Header");
    _context->Description = state::FormatLocalized(Localization(), "Hc_Sponsor_Description", {gems});
    _context->ButtonText = Localization().GetText("Watch_Ads");
    _context->OfferedValue = _prices->Format(gems);
}

void CollectHcFromSponsorCommand::Execute() {
    // Only the bundle's name goes out, not the gem count from the menu. The notification gets the
    // same name.
    _giveBundle->Dispatch(std::string(HcSponsorBundle));
    _showNotification->Dispatch({std::string(HcSponsorBundle), RewardSource::HcSponsor});
}

RainbowBoosterMediator::RainbowBoosterMediator()
    : WatchAdsOfferMediator("MenuPrefabs/RainbowBoosterMenuMV", shell::RVContext::Rainbow) {}

void RainbowBoosterMediator::PostConstruct() {
    // Without a rainbow booster in the sheet nothing is subscribed, so this mediator neither opens
    // the menu nor announces a booster.
    if (!_sheet->RainbowBooster) {
        return;
    }
    _context->BoostValue = _sheet->RainbowBooster->Multiplier;
    _context->BoostTimeTicks = _sheet->RainbowBooster->Duration;
    Localization().LanguageChanged().Subscribe(this, &RainbowBoosterMediator::UpdateTexts);
    UpdateTexts();
    Adopt(_context);
    _open->AddListener(this, &RainbowBoosterMediator::OpenMenu);
    // Tied to the activation and not to the watched video, so rainbow boosters from other sources
    // are announced too.
    _boosterActivated->AddListener(this, &RainbowBoosterMediator::OpenNotificationPopup);
}

void RainbowBoosterMediator::UpdateTexts() {
    _context->Header = Localization().GetText("Rainbow_Booster_Header");
    _context->Description = Localization().GetText("Rainbow_Booster_Description");
    _context->ButtonText = Localization().GetText("Watch_Ads");
}

void RainbowBoosterMediator::OnWatched() {
    // Reads the multiplier and duration back from the menu's context, so the player gets the
    // values the menu was given.
    _grant.Give(_context->BoostValue(), _context->BoostTimeTicks(), state::BoosterType::RainbowBooster);
}

void RainbowBoosterMediator::OpenNotificationPopup(state::BoosterType type) {
    if (type != state::BoosterType::RainbowBooster) {
        return;
    }
    // Every location asks, and the player is to see one notice.
    constexpr bool ForceSingle = true;
    _createPopup->Dispatch(shell::MakePrompt<shell::PopupSelfClosingMV>(std::make_shared<shell::PopupDefaultContext>(),
                                                                        RainbowNotificationPath,
                                                                        NotificationSortingOrder, ForceSingle));
}

void ActivateHardCurrencyBoosterCommand::Execute() {
    // The condition tests whether the sheet has this booster. If not, nothing is granted and no
    // banner signal is sent.
    if (const std::optional<TimedBooster>& booster = _sheet->MarkedCargoValueMultiplier) {
        _grant.Give(booster->Multiplier, booster->Duration, state::BoosterType::HardCurrency);
        _bannerActivated->Dispatch(BoosterSequenceStep::MarkedCargoValueMultiplier);
    }
}

} // namespace quayvale::economy
