#pragma once

#include "economy/boosters/booster_sequence_signals.h"
#include "engine/core/ticks.h"
#include "state/config/configuration.h"

#include <cstdint>
#include <vector>

namespace quayvale::state {
enum class SegmentType;
} // namespace quayvale::state

namespace quayvale::economy {

/// One step of the banner cycle. The wait after it grows each time it is shown.
struct BoosterSequenceItemConfig {
    BoosterSequenceStep Step = BoosterSequenceStep::Investor;
    Ticks DelayBeforeNextButton = 0;
    Ticks DelayBeforeNextButtonIncrease = 0;
    Ticks DelayBeforeNextButtonMax = 0;
    /// The kind of segment that the camera must be looking at; `None` for anywhere.
    state::SegmentType SegmentAssociation{};
    int ShowCount = 0;

    Ticks AccumulatedDelayBeforeNextButton() const;
};

/// The columns of "Booster_Sequence_Config". The four that begin with `BoosterSequence` have a row for each step; of
/// the others only the first value is read, and a feature whose column is empty stays passive.
struct IBoosterSequenceConfiguration final : state::IConfigurationSingleton {
    void Describe(state::Columns& columns) override;

    std::vector<std::int64_t> HcSponsorValue;
    std::vector<int> InvestorIdleTimeMinutes;
    std::vector<std::int64_t> InvestorMinimalBonus;
    std::vector<double> MarkedCargoValueMultiplierValue;
    std::vector<std::int64_t> MarkedCargoValueMultiplierSeconds;
    std::vector<double> MarkedCargoChanceBoosterValue;
    std::vector<std::int64_t> MarkedCargoChanceBoosterSeconds;
    std::vector<std::int64_t> BoosterSequenceTimeSecondsBeforeStep;
    std::vector<state::SegmentType> BoosterSequenceSegmentAssociation;
    std::vector<std::int64_t> BoosterSequenceTimeSecondsIncrement;
    std::vector<std::int64_t> BoosterSequenceTimeSecondsMax;
    std::vector<float> IgnoringMaxTime;
    std::vector<std::int64_t> RainbowBoosterDuration;
    std::vector<float> RainbowBoosterMultiplier;
    std::vector<float> HcSponsorDelaySeconds;
    std::vector<float> HcSponsorReappearSeconds;
    float InitialAppearanceTimeSeconds = 0;

    /// The steps for which the sheet has all three delays.
    std::vector<BoosterSequenceItemConfig> GetItemConfigs() const;
};

/// A location's cycle of offer banners, and the sponsor's visits beside it.
class IBoosterSequenceController {
public:
    virtual ~IBoosterSequenceController() = default;

    virtual void Initialize() = 0;
};

} // namespace quayvale::economy
