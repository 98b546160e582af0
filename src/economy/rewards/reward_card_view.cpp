/*
 * Picks a card's picture by searching tuples read from its described fields, in which several
 * reward codes can share one thumbnail.
 */
#include "economy/rewards/reward_card_view.h"

#include "engine/assets/registry.h"

namespace quayvale::economy {

const ComponentType<ReputationRewardView> reputationRewardViewType;

void ReputationRewardView::RewardTuple::Describe(Fields& fields) {
    fields.Required("codes", codes);
    fields.Required("thumbnail", thumbnail);
}

void ReputationRewardView::Describe(Fields& fields) {
    fields("rewardTuples", _rewardTuples);
}

void ReputationRewardView::SetRewardType(std::string_view code) {
    const auto listed = std::ranges::find_if(
        _rewardTuples, [&](const RewardTuple& tuple) { return std::ranges::count(tuple.codes, code) > 0; });
    // A code that no tuple lists clears the picture, so the previous one does not linger.
    Thumbnail = listed != _rewardTuples.end() ? listed->thumbnail : nullptr;
}

} // namespace quayvale::economy
