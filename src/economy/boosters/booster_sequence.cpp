/*
 * Turns the booster sheet into typed columns and works out which offers are switched on, with what
 * multiplier and duration. Describe fills the columns and then has FindOffers judge them;
 * IsOffered and GetItemConfigs read those results, so they tell nothing useful before Describe has
 * run. GetItemConfigs joins the per-step columns row by row into the list that the sequence
 * controller cycles through. Booster times and step delays become ticks here, while the sponsor's
 * waits stay in seconds.
 */
#include "economy/boosters/booster_sequence.h"

#include "engine/core/math.h"
#include "state/config/columns.h"
#include "state/config/paying_values.h"
#include "state/config/rows.h"
#include "state/model/enumerations.h"

namespace quayvale::economy {

namespace {

// The upper bound is the largest number of seconds whose product with TicksPerSecond still fits in
// Ticks, so a huge cell cannot overflow on conversion.
constexpr ColumnRules<std::int64_t> FitsInTicks{
    .clampMin = 0, .clampMax = std::numeric_limits<Ticks>::max() / TicksPerSecond, .meaningfulMin = 0};
constexpr ColumnRules<float> ShortWait{.clampMin = 0, .clampMax = 6000, .meaningfulMin = 0};
/// A wait of no time is no fault.
constexpr float AnyWait = -1;

const state::ConfigurationType<IBoosterSequenceConfiguration> boosterSequenceSheet("Booster_Sequence_Config");

} // namespace

// The base wait plus one increase per showing, held to the maximum. The controller counts a
// showing before it asks, so a base of 60 s, an increase of 30 s and a maximum of 100 s give 90 s
// after the first banner and 100 s after later ones. Saturation keeps a large ShowCount from
// wrapping the sum to a negative wait.
Ticks BoosterSequenceItemConfig::AccumulatedDelayBeforeNextButton() const {
    return std::min(SaturatingAdd(DelayBeforeNextButton, SaturatingMultiply(DelayBeforeNextButtonIncrease, ShowCount)),
                    DelayBeforeNextButtonMax);
}

void IBoosterSequenceConfiguration::Describe(state::Columns& columns) {
    columns("HcSponsorValue", HcSponsorValue);
    columns("InvestorIdleTimeMinutes", InvestorIdleTimeMinutes, NotNegative<int>);
    columns("InvestorMinimalBonus", InvestorMinimalBonus);
    columns("MarkedCargoValueMultiplierValue", MarkedCargoValueMultiplierValue);
    columns("MarkedCargoValueMultiplierSeconds", MarkedCargoValueMultiplierSeconds, FitsInTicks);
    columns("MarkedCargoChanceBoosterValue", MarkedCargoChanceBoosterValue);
    columns("MarkedCargoChanceBoosterSeconds", MarkedCargoChanceBoosterSeconds, FitsInTicks);
    columns("RainbowBoosterDurationSeconds", RainbowBoosterDuration, FitsInTicks);
    columns("RainbowBoosterMultiplierValue", RainbowBoosterMultiplier);
    columns("HcSponsorDelaySeconds", HcSponsorDelaySeconds, ShortWait);
    columns("HcSponsorReappearSeconds", HcSponsorReappearSeconds, ShortWait);
    columns("IgnoringMaxTime", IgnoringMaxTime, NotNegative<float>);
    columns("BoosterSequenceInitialAppearanceTimeSeconds", InitialAppearanceTimeSeconds, ShortWait);

    columns("BoosterSequenceTimeSecondsBeforeStep", BoosterSequenceTimeSecondsBeforeStep, FitsInTicks);
    columns("BoosterSequenceTimeSecondsIncrement", BoosterSequenceTimeSecondsIncrement, FitsInTicks);
    columns("BoosterSequenceTimeSecondsMax", BoosterSequenceTimeSecondsMax, FitsInTicks);
    columns("BoosterSequenceSegmentAssociation", BoosterSequenceSegmentAssociation);

    // Has to come last, since it judges the values that the calls above fill in.
    FindOffers(columns);
}

void IBoosterSequenceConfiguration::FindOffers(const state::Columns& columns) {
    using state::FirstPayingValue;
    // Builds a booster only if both first values lie above their thresholds. The chance column
    // holds an increase, so it passes 1 here: a cell of 0.5 need only exceed 0 and becomes a
    // multiplier of 1.5. The other boosters pass 0: their cell is the multiplier itself and must
    // exceed 1.
    const auto booster = [&](std::string_view multiplierKey, auto& multipliers, std::string_view secondsKey,
                             const std::vector<std::int64_t>& seconds, double increase, std::string_view offer) {
        const std::string off = fmt::format("the {} stays switched off", offer);
        const auto multiplier = FirstPayingValue(columns, multiplierKey, multipliers, 1 - increase, off);
        const auto duration = FirstPayingValue(columns, secondsKey, seconds, std::int64_t{0}, off);
        return multiplier && duration
                   ? std::optional(TimedBooster{*multiplier + increase, SaturatingMultiply(*duration, TicksPerSecond)})
                   : std::nullopt;
    };
    MarkedCargoChanceBooster =
        booster("MarkedCargoChanceBoosterValue", MarkedCargoChanceBoosterValue, "MarkedCargoChanceBoosterSeconds",
                MarkedCargoChanceBoosterSeconds, 1, "special cargo chance booster");
    MarkedCargoValueMultiplier =
        booster("MarkedCargoValueMultiplierValue", MarkedCargoValueMultiplierValue, "MarkedCargoValueMultiplierSeconds",
                MarkedCargoValueMultiplierSeconds, 0, "special cargo value booster");
    RainbowBooster = booster("RainbowBoosterMultiplierValue", RainbowBoosterMultiplier, "RainbowBoosterDurationSeconds",
                             RainbowBoosterDuration, 0, "rainbow booster");

    const std::string investorOff = "the investor stays switched off";
    // Each column is looked up in a statement of its own. Joined directly by &&, a failing first
    // lookup would skip the second one and its report.
    const bool hasMinutes =
        FirstPayingValue(columns, "InvestorIdleTimeMinutes", InvestorIdleTimeMinutes, 0, investorOff).has_value();
    const bool hasBonus =
        FirstPayingValue(columns, "InvestorMinimalBonus", InvestorMinimalBonus, std::int64_t{0}, investorOff)
            .has_value();
    IsInvestorOffered = hasMinutes && hasBonus;

    const std::string sponsorOff = "the sponsor stays switched off";
    const bool hasGems =
        FirstPayingValue(columns, "HcSponsorValue", HcSponsorValue, std::int64_t{0}, sponsorOff).has_value();
    // The threshold of -1 lets a wait of 0 pass, yet a column without a usable value still
    // switches the sponsor off.
    const bool hasDelay =
        FirstPayingValue(columns, "HcSponsorDelaySeconds", HcSponsorDelaySeconds, AnyWait, sponsorOff).has_value();
    const bool hasReappearance =
        FirstPayingValue(columns, "HcSponsorReappearSeconds", HcSponsorReappearSeconds, AnyWait, sponsorOff)
            .has_value();
    IsSponsorOffered = hasGems && hasDelay && hasReappearance;
}

bool IBoosterSequenceConfiguration::IsOffered(BoosterSequenceStep step) const {
    switch (step) {
    case BoosterSequenceStep::Investor: return IsInvestorOffered;
    case BoosterSequenceStep::MarkedCargoChanceBooster: return MarkedCargoChanceBooster.has_value();
    case BoosterSequenceStep::MarkedCargoValueMultiplier: return MarkedCargoValueMultiplier.has_value();
    default: return false;
    }
}

std::vector<BoosterSequenceItemConfig> IBoosterSequenceConfiguration::GetItemConfigs() const {
    std::vector<BoosterSequenceItemConfig> items;
    // A step's number is also its row in the sheet: the investor reads row 0, the chance booster
    // row 1, the value booster row 2. Reordering the enumeration would therefore reassign the
    // rows.
    for (int index = 0; index < static_cast<int>(BoosterSequenceStep::TypeCount); ++index) {
        const auto step = static_cast<BoosterSequenceStep>(index);
        const auto delay = state::CellAt(BoosterSequenceTimeSecondsBeforeStep, index);
        const auto increase = state::CellAt(BoosterSequenceTimeSecondsIncrement, index);
        const auto longest = state::CellAt(BoosterSequenceTimeSecondsMax, index);
        // A step that lacks one of the three delays is left out, so an index into the result is
        // not a step number. A missing segment drops nothing and becomes None.
        if (IsOffered(step) && delay && increase && longest) {
            items.push_back(
                {step, SaturatingMultiply(*delay, TicksPerSecond), SaturatingMultiply(*increase, TicksPerSecond),
                 SaturatingMultiply(*longest, TicksPerSecond),
                 state::CellAt(BoosterSequenceSegmentAssociation, index).value_or(state::SegmentType::None)});
        }
    }
    return items;
}

} // namespace quayvale::economy
