/*
 * Holds one objective as plain values; a default-constructed one has the type `None`, a target of
 * 0 and the `TutorialHUD` display.
 */
#pragma once

#include "framework/common/ratio.h"
#include "state/config/objective_type.h"
#include "state/model/currency.h"
#include "state/model/enumerations.h"

namespace quayvale::state {

/// One row of the objectives sheet.
struct ObjectiveConfiguration {
    // Only a bundle of exactly "-" stands for no reward. An empty `RewardBundle`, which is the
    // default, differs from "-" and so counts as a reward.
    bool HasReward() const { return RewardBundle != "-"; }

    std::string ObjectiveId{};
    std::string DescriptionKey{};
    std::int64_t TargetValue = 0;
    Currency TargetCurrency{};
    std::string TargetEntityCode{};
    ObjectiveDisplayingType DisplayingType = ObjectiveDisplayingType::TutorialHUD;
    ObjectiveIconType IconType = ObjectiveIconType::None;
    state::ObjectiveType ObjectiveType = state::ObjectiveType::None;
    std::string RewardBundle{};
    std::string NextObjectiveId{};
    std::string CargoType{};
    state::SegmentType SegmentType = state::SegmentType::None;
    DragType CargoDragType = DragType::None;
    /// The major and the minor level.
    Ratio TargetUpgradeLevel{};
};

} // namespace quayvale::state
