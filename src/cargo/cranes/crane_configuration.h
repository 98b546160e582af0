#pragma once

#include "economy/upgrades/cost_type.h"
#include "state/config/level_index_collection.h"
#include "state/model/currency.h"

namespace quayvale::state {
class Columns;
} // namespace quayvale::state

namespace quayvale::cargo {

/// Default cranes work in truck yards, harbors and stations. In a logistics centre, box cranes carry crates from the
/// storages to the platforms, and container cranes carry what the platforms make to the step conveyor.
BOOST_DEFINE_ENUM_CLASS(CraneType, DefaultCrane, LogisticsBoxCrane, LogisticsContainerCrane)

/// The columns of a segment's sheet that describe one group of cranes. Lists go by the crane's level unless they say
/// otherwise, and speeds are per second.
struct CraneConfiguration {
    /// The single crane of a segment, from the columns that begin with "Crane".
    void Describe(state::Columns& columns);
    /// A centre's one or two container cranes, from those that begin with "ContainerCrane". They need no operating
    /// time.
    void DescribeContainerCranes(state::Columns& columns);

    int ModelCount = 0;
    state::LevelIndexCollection CraneIndexCollection;
    std::vector<std::vector<state::Currency>> CraneUpdateCost;
    /// By the crane's place in its group.
    std::vector<std::vector<state::Currency>> CraneUnlockPrice;
    /// Per minute.
    std::vector<state::Currency> CraneIdleGains;
    std::vector<float> CraneIdleGainMultiplier;
    cargo::CraneType CraneType = cargo::CraneType::DefaultCrane;
    std::vector<float> CraneBodyMoveSpeed;
    /// Of the hook, along the arm.
    std::vector<float> CraneArrowMoveSpeed;
    /// Of the hook, up and down.
    std::vector<float> CraneHookMoveSpeed;
    std::vector<float> CraneTowerRotatingSpeed;
    /// A crane gives up its load as soon as the receiver stops accepting it.
    bool IsUpdatingReceivability = false;
    /// The most operating time that a crane can hold; 0 for cranes that need none.
    float CraneTimeAddEntryMaxDurationHours = 0;
    /// These three go by the way of buying time.
    std::vector<float> CraneTimeAddEntryOneDurationMinutes;
    std::vector<economy::CostType> CraneTimeAddEntryTypes;
    std::vector<state::Currency> CraneTimeAddEntryPrice;
    /// A centre's cranes are hidden until one of them has been bought.
    bool IsCraneDisabled = false;
};

} // namespace quayvale::cargo
