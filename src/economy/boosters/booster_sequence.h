#pragma once

#include "economy/boosters/booster_sequence_signals.h"
#include "engine/core/ticks.h"
#include "state/config/configuration.h"

#include <cstdint>
#include <optional>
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

/// What the sponsor pays, from "Rewards_Config".
inline constexpr std::string_view HcSponsorBundle = "HcSponsor";

/// A booster that a video gives.
struct TimedBooster {
    double Multiplier = 1;
    Ticks Duration = 0;
};

/// The columns of "Booster_Sequence_Config". The four that begin with `BoosterSequence` have a row for each step; of
/// the others only the first value is read. An offer whose values do not pay (a blank, unreadable or non-positive
/// cell, or a booster that multiplies by 1 or less) is reported once and stays switched off, banner and all.
struct IBoosterSequenceConfiguration final : state::IConfigurationSingleton {
    void Describe(state::Columns& columns) override;

    std::vector<std::int64_t> HcSponsorValue;
    std::vector<int> InvestorIdleTimeMinutes;
    std::vector<std::int64_t> InvestorMinimalBonus;
    std::vector<double> MarkedCargoValueMultiplierValue;
    std::vector<std::int64_t> MarkedCargoValueMultiplierSeconds;
    std::vector<double> MarkedCargoChanceBoosterValue;
    std::vector<std::int64_t> MarkedCargoChanceBoosterSeconds;
    std::vector<std::optional<std::int64_t>> BoosterSequenceTimeSecondsBeforeStep;
    /// A step without one may be shown anywhere.
    std::vector<std::optional<state::SegmentType>> BoosterSequenceSegmentAssociation;
    std::vector<std::optional<std::int64_t>> BoosterSequenceTimeSecondsIncrement;
    std::vector<std::optional<std::int64_t>> BoosterSequenceTimeSecondsMax;
    std::vector<float> IgnoringMaxTime;
    std::vector<std::int64_t> RainbowBoosterDuration;
    std::vector<float> RainbowBoosterMultiplier;
    std::vector<float> HcSponsorDelaySeconds;
    std::vector<float> HcSponsorReappearSeconds;
    float InitialAppearanceTimeSeconds = 0;

    // What the columns above offer; empty, or false, for an offer that is switched off.
    bool IsInvestorOffered = false;
    bool IsSponsorOffered = false;
    /// Its multiplier is the chance's increase plus 1.
    std::optional<TimedBooster> MarkedCargoChanceBooster;
    std::optional<TimedBooster> MarkedCargoValueMultiplier;
    std::optional<TimedBooster> RainbowBooster;

    bool IsOffered(BoosterSequenceStep step) const;
    /// The steps that are offered and for which the sheet has all three delays.
    std::vector<BoosterSequenceItemConfig> GetItemConfigs() const;

private:
    void FindOffers(const state::Columns& columns);
};

/// A location's cycle of offer banners, and the sponsor's visits beside it.
class IBoosterSequenceController {
public:
    virtual ~IBoosterSequenceController() = default;

    virtual void Initialize() = 0;
};

} // namespace quayvale::economy
