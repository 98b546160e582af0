#include "economy/boosters/booster_sequence.h"

#include "economy/sheet_checks.h"
#include "engine/core/math.h"
#include "state/config/columns.h"
#include "state/model/enumerations.h"

namespace quayvale::economy {

namespace {

constexpr ColumnRules<std::int64_t> FitsInTicks{.min = 0, .max = std::numeric_limits<Ticks>::max() / TicksPerSecond};
constexpr ColumnRules<float> ShortWait{.min = 0, .max = 6000};

const state::ConfigurationType<IBoosterSequenceConfiguration> boosterSequenceSheet("Booster_Sequence_Config");

} // namespace

Ticks BoosterSequenceItemConfig::AccumulatedDelayBeforeNextButton() const {
    return std::min(SaturatingAdd(DelayBeforeNextButton, SaturatingMultiply(DelayBeforeNextButtonIncrease, ShowCount)),
                    DelayBeforeNextButtonMax);
}

void IBoosterSequenceConfiguration::Describe(state::Columns& columns) {
    const auto required = [&]<class Cell>(std::string_view key, std::vector<Cell>& column,
                                          const ColumnRules<Cell>& rules = {}) {
        columns(key, column, rules);
        if (column.empty()) {
            Log::Error("{}: {} has no value. What needs it stays switched off.", FileName, key);
        }
    };
    required("HcSponsorValue", HcSponsorValue);
    required("InvestorIdleTimeMinutes", InvestorIdleTimeMinutes);
    required("InvestorMinimalBonus", InvestorMinimalBonus);
    required("MarkedCargoValueMultiplierValue", MarkedCargoValueMultiplierValue);
    required("MarkedCargoValueMultiplierSeconds", MarkedCargoValueMultiplierSeconds, FitsInTicks);
    required("MarkedCargoChanceBoosterValue", MarkedCargoChanceBoosterValue);
    required("MarkedCargoChanceBoosterSeconds", MarkedCargoChanceBoosterSeconds, FitsInTicks);
    required("RainbowBoosterDurationSeconds", RainbowBoosterDuration, FitsInTicks);
    required("RainbowBoosterMultiplierValue", RainbowBoosterMultiplier);
    required("HcSponsorDelaySeconds", HcSponsorDelaySeconds, ShortWait);
    required("HcSponsorReappearSeconds", HcSponsorReappearSeconds, ShortWait);
    columns("IgnoringMaxTime", IgnoringMaxTime);
    columns("BoosterSequenceInitialAppearanceTimeSeconds", InitialAppearanceTimeSeconds, ShortWait);

    columns("BoosterSequenceTimeSecondsBeforeStep", BoosterSequenceTimeSecondsBeforeStep, FitsInTicks);
    columns("BoosterSequenceTimeSecondsIncrement", BoosterSequenceTimeSecondsIncrement, FitsInTicks);
    columns("BoosterSequenceTimeSecondsMax", BoosterSequenceTimeSecondsMax, FitsInTicks);
    columns("BoosterSequenceSegmentAssociation", BoosterSequenceSegmentAssociation);
}

std::vector<BoosterSequenceItemConfig> IBoosterSequenceConfiguration::GetItemConfigs() const {
    std::vector<BoosterSequenceItemConfig> items;
    for (int step = 0; step < static_cast<int>(BoosterSequenceStep::TypeCount); ++step) {
        const auto delay = CellAt(BoosterSequenceTimeSecondsBeforeStep, step);
        const auto increase = CellAt(BoosterSequenceTimeSecondsIncrement, step);
        const auto longest = CellAt(BoosterSequenceTimeSecondsMax, step);
        if (delay && increase && longest) {
            items.push_back({static_cast<BoosterSequenceStep>(step), SaturatingMultiply(*delay, TicksPerSecond),
                             SaturatingMultiply(*increase, TicksPerSecond),
                             SaturatingMultiply(*longest, TicksPerSecond),
                             CellAt(BoosterSequenceSegmentAssociation, step).value_or(state::SegmentType::None)});
        }
    }
    return items;
}

} // namespace quayvale::economy
