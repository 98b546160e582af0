#include "cargo/rewards/special_cargo_boosters.h"

#include "state/boosters/booster_controller.h"
#include "state/config/rows.h"
#include "state/localization/localized_text.h"

#include <fmt/format.h>

namespace quayvale::cargo {
namespace {

using economy::BoosterSequenceStep;
using state::RowOrLast;

double ChanceMultiplier(const economy::IBoosterSequenceConfiguration& configuration) {
    return RowOrLast(configuration.MarkedCargoChanceBoosterValue, 0) + 1;
}

/// Without the noise of binary fractions: 0.07 is 7, not 7.000000000000001.
double ToPercent(double share) {
    return ParseReal(fmt::format("{:.15g}", share * 100)).value_or(0);
}

} // namespace

void SpecialCargoBoosterMenuMediator::StartOffering(const Offer& offer, Signal<>& openSignal, Signal<>& successSignal) {
    _offer = offer;
    _successSignal = &successSignal;
    openSignal.AddListener(this, &SpecialCargoBoosterMenuMediator::OpenPopup);

    _context = std::make_shared<economy::BoosterMenuContext>();
    _context->BoostValue = offer.ShownValue;
    _context->BoostTimeTicks = SaturatingMultiply(offer.Seconds, TicksPerSecond);
    Adopt(_context);

    Localization().LanguageChanged().Subscribe(this, &SpecialCargoBoosterMenuMediator::UpdateContext);
    _boostersChanged->AddListener(this, &SpecialCargoBoosterMenuMediator::CheckIfBoosterIsFinished);
    CheckIfBoosterIsFinished();
    UpdateContext();
    PreInitializeMenu();
}

void SpecialCargoBoosterMenuMediator::UpdateContext() {
    _context->Header = Localization().GetText(_offer.HeaderKey);
    _context->Description =
        state::FormatLocalized(Localization(), _offer.DescriptionKey, {_offer.ShownValue, _offer.Seconds});
    _context->ButtonText = Localization().GetText("Watch_Ads");
}

void SpecialCargoBoosterMenuMediator::OpenPopup() {
    _boostersChanged->AddListener(this, &SpecialCargoBoosterMenuMediator::CheckIfBoosterIsFinished);
    OpenMenu();
}

void SpecialCargoBoosterMenuMediator::CheckIfBoosterIsFinished() {
    const auto isOffered = [this](const state::BoosterModel& booster) {
        return booster.State->BoosterType == _offer.Booster && booster.State->Multiplier == _offer.Multiplier;
    };
    if (std::ranges::any_of(_boosters->ActiveBoosterModels(), isOffered) ||
        std::ranges::any_of(_boosters->InactiveBoosterModels(), isOffered)) {
        return;
    }
    _bannerFinished->Dispatch(_offer.BannerStep);
    _boostersChanged->RemoveListener(this, &SpecialCargoBoosterMenuMediator::CheckIfBoosterIsFinished);
}

MarkedCargoChanceBoosterMenuMediator::MarkedCargoChanceBoosterMenuMediator()
    : SpecialCargoBoosterMenuMediator("MenuPrefabs/MarkedCargoChanceBoosterMenuMV",
                                      shell::RVContext::SpecialCargo_SpawnRate) {}

void MarkedCargoChanceBoosterMenuMediator::PostConstruct() {
    StartOffering({.HeaderKey = "Marked_Cargo_Booster_Header",
                   .DescriptionKey = "Marked_Cargo_Booster_Description",
                   .BannerStep = BoosterSequenceStep::MarkedCargoChanceBooster,
                   .Booster = state::BoosterType::MarkedCargoChance,
                   .Multiplier = ChanceMultiplier(Configuration()),
                   .ShownValue = ToPercent(RowOrLast(Configuration().MarkedCargoChanceBoosterValue, 0)),
                   .Seconds = RowOrLast(Configuration().MarkedCargoChanceBoosterSeconds, 0)},
                  *_open, *_success);
}

MarkedCargoValueMultiplierMediator::MarkedCargoValueMultiplierMediator()
    : SpecialCargoBoosterMenuMediator("MenuPrefabs/MarkedCargoValueMultiplierMenuMV",
                                      shell::RVContext::SpecialCargo_RewardMul) {}

void MarkedCargoValueMultiplierMediator::PostConstruct() {
    const double multiplier = RowOrLast(Configuration().MarkedCargoValueMultiplierValue, 0);
    StartOffering({.HeaderKey = "Marked_Cargo_Multiplier_Header",
                   .DescriptionKey = "Marked_Cargo_Multiplier_Description",
                   .BannerStep = BoosterSequenceStep::MarkedCargoValueMultiplier,
                   .Booster = state::BoosterType::HardCurrency,
                   .Multiplier = multiplier,
                   .ShownValue = multiplier,
                   .Seconds = RowOrLast(Configuration().MarkedCargoValueMultiplierSeconds, 0)},
                  *_open, *_success);
}

void ActivateSpecialCargoChanceBoosterCommand::Execute() {
    const std::int64_t seconds = RowOrLast(_configuration->MarkedCargoChanceBoosterSeconds, 0);
    _grant.Give(ChanceMultiplier(*_configuration), SaturatingMultiply(seconds, TicksPerSecond),
                state::BoosterType::MarkedCargoChance);
    _bannerBoosterActivated->Dispatch(BoosterSequenceStep::MarkedCargoChanceBooster);
}

} // namespace quayvale::cargo
