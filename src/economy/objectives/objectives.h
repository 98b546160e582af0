#pragma once

#include "engine/core/event.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quayvale::state {
struct ObjectiveConfiguration;
struct ObjectiveState;
} // namespace quayvale::state

namespace quayvale::economy {

/// A goal that the player is working on. It may be achieved, and even rewarded, before `Initialize` returns.
class IObjective {
public:
    virtual ~IObjective() = default;

    virtual void Initialize(const state::ObjectiveConfiguration& configuration,
                            std::shared_ptr<state::ObjectiveState> savedState) = 0;

    virtual const state::ObjectiveConfiguration& Configuration() const = 0;
    virtual state::ObjectiveState& State() const = 0;
    virtual std::int64_t CurrentValue() const = 0;
    virtual std::int64_t TargetValue() const = 0;
    virtual bool IsAchieved() const = 0;

    virtual Event<std::shared_ptr<IObjective>>& Achieved() = 0;
    virtual Event<std::shared_ptr<IObjective>>& ProgressionChanged() = 0;
};

/// The chain of objectives. Those of the objective menu keep running, achieved, until the player claims them.
class IObjectiveController {
public:
    virtual ~IObjectiveController() = default;

    /// Whether an objective of the menu has ever started.
    virtual bool IsRewardedObjectivesFeatureUnlocked() const = 0;
    virtual bool HasCompletedObjectives() const = 0;
    virtual bool HasNotIntroducedObjectives() const = 0;
    /// The running objectives, in the order they started.
    virtual const std::vector<std::shared_ptr<IObjective>>& Objectives() const = 0;
};

} // namespace quayvale::economy
