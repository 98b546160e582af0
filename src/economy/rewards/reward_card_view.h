#pragma once

#include "engine/binding/binding_context.h"
#include "engine/scene/component.h"

namespace quayvale::economy {

/// The card of a reward, on the reputation screen and in the objective menu. Code says what it stands for, and its
/// template binds the members below.
class ReputationRewardView final : public Component, public BindingSource {
public:
    BindingSource* AsBindingSource() override { return this; }
    enum class RewardAchievementState { Locked, Unlocked, Collected };

    void Describe(Fields& fields) override;

    /// Shows the first picture that is listed for this reward code, or none.
    void SetRewardType(std::string_view code);

    Property<const Sprite*> Thumbnail{this, "Thumbnail"};
    Property<RewardAchievementState> RewardState{this, "RewardState"};
    Property<std::string> RewardDescription{this, "RewardDescription"};

    Event<> OnCollect;
    Operation CollectReward{this, "CollectReward", OnCollect};

private:
    struct RewardTuple {
        void Describe(Fields& fields);

        std::vector<std::string> codes;
        const Sprite* thumbnail = nullptr;
    };

    std::vector<RewardTuple> _rewardTuples;
};

} // namespace quayvale::economy
