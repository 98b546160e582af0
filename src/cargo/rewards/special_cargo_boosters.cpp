/*
 * Runs the menus that offer a timed booster for watching a video, and keeps the matching banner
 * informed. Each mediator's PostConstruct describes its offer to StartOffering, which fills the
 * menu's context and hooks up the signals. From then on the open signal shows the menu, and
 * changes to the boosters lead to CheckIfBoosterIsFinished. The command at the end grants the
 * chance booster and reports its banner step as activated.
 */
#include "cargo/rewards/special_cargo_boosters.h"

#include "state/boosters/booster_controller.h"
#include "state/localization/localized_text.h"

namespace quayvale::cargo {

using economy::BoosterSequenceStep;

void SpecialCargoBoosterMenuMediator::StartOffering(const Offer& offer, Signal<>& openSignal, Signal<>& successSignal) {
    // Copied, because the callers pass a temporary, while the later callbacks still read the
    // offer.
    _offer = offer;
    // Only the address is kept, so the signal must outlive the mediator's use of it.
    _successSignal = &successSignal;
    openSignal.AddListener(this, &SpecialCargoBoosterMenuMediator::OpenPopup);

    // Has to exist before UpdateContext below, which writes into it.
    _context = std::make_shared<economy::BoosterMenuContext>();
    _context->BoostValue = offer.ShownValue;
    _context->BoostTimeTicks = SaturatingMultiply(offer.Seconds, TicksPerSecond);
    Adopt(_context);

    Localization().LanguageChanged().Subscribe(this, &SpecialCargoBoosterMenuMediator::UpdateContext);
    // Subscribed before the first check, because that check unsubscribes if the booster is not
    // there. The other way round, the listener would stay on with nothing to watch.
    _boostersChanged->AddListener(this, &SpecialCargoBoosterMenuMediator::CheckIfBoosterIsFinished);
    CheckIfBoosterIsFinished();
    UpdateContext();
    PreInitializeMenu();
}

// Runs again after a change of language and rewrites the texts in the same context object, so the
// menu need not be given a new one.
void SpecialCargoBoosterMenuMediator::UpdateContext() {
    _context->Header = Localization().GetText(_offer.HeaderKey);
    // The value comes first and the seconds second, an order that the translated texts rely on.
    _context->Description =
        state::FormatLocalized(Localization(), _offer.DescriptionKey, {_offer.ShownValue, _offer.Seconds});
    _context->ButtonText = Localization().GetText("Watch_Ads");
}

void SpecialCargoBoosterMenuMediator::OpenPopup() {
    // The last check may have unsubscribed, so the watch is taken up again for a booster that this
    // menu may bring.
    _boostersChanged->AddListener(this, &SpecialCargoBoosterMenuMediator::CheckIfBoosterIsFinished);
    OpenMenu();
}

// Tells the banner that the offer's booster is over once neither list holds it.
void SpecialCargoBoosterMenuMediator::CheckIfBoosterIsFinished() {
    const auto isOffered = [this](const state::BoosterModel& booster) {
        // The type alone is not enough: a booster of the same type with another multiplier does
        // not count as the offered one.
        return booster.State->BoosterType == _offer.Booster && booster.State->Multiplier == _offer.Multiplier;
    };
    if (std::ranges::any_of(_boosters->ActiveBoosterModels(), isOffered) ||
        std::ranges::any_of(_boosters->InactiveBoosterModels(), isOffered)) {
        return;
    }
    _bannerFinished->Dispatch(_offer.BannerStep);
    // Ends the watch, so the finish is not reported again with each later change; OpenPopup
    // resumes it.
    _boostersChanged->RemoveListener(this, &SpecialCargoBoosterMenuMediator::CheckIfBoosterIsFinished);
}

MarkedCargoChanceBoosterMenuMediator::MarkedCargoChanceBoosterMenuMediator()
    : SpecialCargoBoosterMenuMediator("MenuPrefabs/MarkedCargoChanceBoosterMenuMV",
                                      shell::RVContext::SpecialCargo_SpawnRate) {}

void MarkedCargoChanceBoosterMenuMediator::PostConstruct() {
    // Without a configured booster nothing is subscribed, so the open signal does not reach this
    // menu. With one, the lists of shown values and seconds must not be empty, since their first
    // entries are read.
    const std::optional<economy::TimedBooster>& booster = Configuration().MarkedCargoChanceBooster;
    if (!booster) {
        return;
    }
    StartOffering({.HeaderKey = "Marked_Cargo_Booster_Header",
                   .DescriptionKey = "Marked_Cargo_Booster_Description",
                   .BannerStep = BoosterSequenceStep::MarkedCargoChanceBooster,
                   .Booster = state::BoosterType::MarkedCargoChance,
                   .Multiplier = booster->Multiplier,
                   .ShownValue = Configuration().MarkedCargoChanceBoosterValue.front(),
                   .Seconds = Configuration().MarkedCargoChanceBoosterSeconds.front()},
                  *_open, *_success);
}

MarkedCargoValueMultiplierMediator::MarkedCargoValueMultiplierMediator()
    : SpecialCargoBoosterMenuMediator("MenuPrefabs/MarkedCargoValueMultiplierMenuMV",
                                      shell::RVContext::SpecialCargo_RewardMul) {}

// Works like the chance menu, except that the value shown to the player is the multiplier itself
// and the booster is looked for under the HardCurrency type.
void MarkedCargoValueMultiplierMediator::PostConstruct() {
    const std::optional<economy::TimedBooster>& booster = Configuration().MarkedCargoValueMultiplier;
    if (!booster) {
        return;
    }
    StartOffering({.HeaderKey = "Marked_Cargo_Multiplier_Header",
                   .DescriptionKey = "Marked_Cargo_Multiplier_Description",
                   .BannerStep = BoosterSequenceStep::MarkedCargoValueMultiplier,
                   .Booster = state::BoosterType::HardCurrency,
                   .Multiplier = booster->Multiplier,
                   .ShownValue = booster->Multiplier,
                   .Seconds = Configuration().MarkedCargoValueMultiplierSeconds.front()},
                  *_open, *_success);
}

void ActivateSpecialCargoChanceBoosterCommand::Execute() {
    if (const std::optional<economy::TimedBooster>& booster = _configuration->MarkedCargoChanceBooster) {
        // The multiplier comes from the same setting that the menu's offer uses, and
        // CheckIfBoosterIsFinished recognises the running booster by it.
        _grant.Give(booster->Multiplier, booster->Duration, state::BoosterType::MarkedCargoChance);
        // Names the same step that the menu later reports as finished, so that both messages
        // concern one banner.
        _bannerBoosterActivated->Dispatch(BoosterSequenceStep::MarkedCargoChanceBooster);
    }
}

} // namespace quayvale::cargo
