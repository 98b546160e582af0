/*
 * Draws the companies' bars, marks and cards from the mediator's contexts. The first fitting
 * context builds the lanes; after that the reward signals and each enabling repaint the cards,
 * while `ModelUpdate` moves the bars. It compares the fill a lane last drew with the fill in its
 * context and, when they differ, glides for a second, passing the fill on to the marks at each
 * step.
 */
#include "economy/reputation/reputation_screen.h"

#include "economy/reputation/reputation_contexts.h"
#include "economy/rewards/reward_card_view.h"
#include "engine/animation/animator.h"
#include "engine/assets/registry.h"
#include "engine/assets/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quayvale::economy {

namespace {

constexpr float GlideSeconds = 1;

const ComponentType<ReputationMilestoneView> reputationMilestoneViewType;
const ComponentType<ReputationScreenMV> reputationScreenType;

ReputationRewardView::RewardAchievementState StateOf(const ReputationRewardContext& reward) {
    using enum ReputationRewardView::RewardAchievementState;
    if (reward.AlreadyCollected()) {
        return Collected;
    }
    return reward.Collectable() ? Unlocked : Locked;
}

} // namespace

void ReputationMilestoneView::Describe(Fields& fields) {
    fields.Required("threshold", _threshold);
    fields.Required("animator", _animator);
}

void ReputationMilestoneView::Initialize(std::int64_t reputationNeeded, float barFillToUnlock) {
    _threshold->SetText(std::to_string(reputationNeeded));
    _barFillToUnlock = barFillToUnlock;
}

// Called at each step of a glide, so `_hasPlayed` keeps the trigger from firing again. Equality
// counts as passed, because a balance right at a threshold gives the very fill of its mark.
void ReputationMilestoneView::CheckWithBarFill(float fill, bool animate) {
    const bool isPassed = fill >= _barFillToUnlock;
    if (!isPassed || !animate) {
        _animator->SetBool("Unlocked", isPassed);
    } else if (!std::exchange(_hasPlayed, true)) {
        _animator->SetTrigger("Play");
    }
}

void ReputationScreenMV::Lane::Describe(Fields& fields) {
    fields.Required("markTemplate", markTemplate);
    fields.Required("markRoot", markRoot);
    fields.Required("cardRoot", cardRoot);
    fields.Required("bar", bar);
    fields.Required("barFill", barFill);
}

void ReputationScreenMV::Lane::ShowFill(float fill, bool animate) {
    shownFill = fill;
    barFill->SetFillAmount(fill);
    for (const Handle<ReputationMilestoneView>& mark : marks) {
        mark->CheckWithBarFill(fill, animate);
    }
}

void ReputationScreenMV::Describe(Fields& fields) {
    MenuMV::Describe(fields);
    fields.Required("lanes", _lanes);
    fields.Required("cardTemplate", _cardTemplate);
    fields.Required("compositeCardTemplate", _compositeCardTemplate);
    fields.Required("scrollContent", _scrollContent);
    fields("roomAroundBar", _roomAroundBar);
}

void ReputationScreenMV::Initialize(const ContextPtr& context) {
    const auto* screen = dynamic_cast<const ReputationScreenContext*>(context.get());
    // The flag is set only when the context fits, so null or another type leaves the screen free
    // to build later. Once built it ignores further contexts, as the lanes keep pointing to the
    // first one's parts.
    if (screen != nullptr && !std::exchange(_isBuilt, true)) {
        Build(*screen);
    }
}

void ReputationScreenMV::OnEnabled() {
    MenuMV::OnEnabled();
    if (_isBuilt) {
        RefreshCards();
    }
}

void ReputationScreenMV::Build(const ReputationScreenContext& screen) {
    // The smaller count wins: lanes without a company are dropped, and companies beyond the last
    // lane are not drawn. Each lane that stays gets a progress context, which the other methods
    // read without a check.
    _lanes.resize(std::min<std::size_t>(_lanes.size(), screen.CompanyProgress.Count()));
    for (int company = 0; company < std::ssize(_lanes); ++company) {
        _lanes[company].progress = screen.CompanyProgress[company];
        BuildLane(_lanes[company]);
    }
    if (!_lanes.empty()) {
        const auto barLength = static_cast<float>(_lanes.front().progress->MaxReputation());
        _scrollContent->SetHeight(barLength + _roomAroundBar);
    }
    // The mediator has been listening for longer, so the contexts are up to date when these are called.
    _rewardCollected->AddListener(this, &ReputationScreenMV::RefreshCards);
    _rewardUnlocked->AddListener(this, &ReputationScreenMV::RefreshCards);
    RefreshCards();
}

void ReputationScreenMV::BuildLane(Lane& lane) {
    lane.bar->SetHeight(static_cast<float>(lane.progress->MaxReputation()));
    for (const auto& reward : lane.progress->RewardsCollectionCompany) {
        const Template& cardTemplate = reward->IsComposite() ? *_compositeCardTemplate : *_cardTemplate;
        auto& card = cardTemplate.Instantiate<ReputationRewardView>(lane.cardRoot.Get());
        card.Object().SetName(fmt::format("Reward{}", reward->RewardId()));
        card.SetRewardType(reward->RewardThumbnail()->RewardCode());
        card.OnCollect.Subscribe(this, [reward] { reward->Collect(); });
        lane.cards.emplace_back(&card);

        auto& mark = lane.markTemplate->Instantiate<ReputationMilestoneView>(lane.markRoot.Get());
        mark.Initialize(reward->ReputationToUnlock(), reward->BarFillToActivate());
        lane.marks.emplace_back(&mark);
    }
    // Sets the starting fill without a glide, and later glides measure their distance from it.
    lane.ShowFill(lane.progress->BarFill(), false);
}

void ReputationScreenMV::RefreshCards() {
    for (const Lane& lane : _lanes) {
        // Cards were added in the order of their contexts, so one index fits both.
        for (int index = 0; index < std::ssize(lane.cards); ++index) {
            const ReputationRewardContext& reward = *lane.progress->RewardsCollectionCompany[index];
            lane.cards[index]->RewardState = StateOf(reward);
            lane.cards[index]->RewardDescription = reward.RewardThumbnail()->RewardShortDescription();
        }
    }
}

void ReputationScreenMV::ModelUpdate(float deltaTime) {
    if (_glideSecondsLeft == 0) {
        StartGlide();
        return;
    }
    _glideSecondsLeft = std::max(_glideSecondsLeft - deltaTime, 0.0f);
    for (Lane& lane : _lanes) {
        const float target = lane.progress->BarFill();
        // Works back from the target: on the way from 0.2 to 0.6 with half a second left it shows
        // 0.6 - 0.4 * 0.5 = 0.4. With no time left it lands exactly on the target, so `StartGlide`
        // finds nothing more to do. A falling bar has a negative distance, and the minimum puts it
        // on its target at once.
        lane.ShowFill(std::min(target, target - lane.glideDistance * _glideSecondsLeft / GlideSeconds), true);
    }
}

void ReputationScreenMV::StartGlide() {
    if (!_isBuilt) {
        return;
    }
    // The lanes share one clock; a lane that has not moved gets a distance of 0 and stays at its
    // target.
    for (Lane& lane : _lanes) {
        lane.glideDistance = lane.progress->BarFill() - lane.shownFill;
        if (lane.glideDistance != 0) {
            _glideSecondsLeft = GlideSeconds;
        }
    }
}

} // namespace quayvale::economy
