#pragma once

#include "shell/gui/shared_contexts.h"

namespace quayvale::economy {

struct RewardThumbnailContext final : BindingContext {
    Property<std::string> RewardShortDescription{this, "RewardShortDescription"};
    Property<std::string> RewardCode{this, "RewardCode"};
    Property<Color> ThumbnailColor{this, "ThumbnailColor"};
    Property<bool> Collected{this, "Collected"};
};

/// One reward card.
struct ReputationRewardContext final : BindingContext {
    Property<bool> IsComposite{this, "IsComposite"};
    Property<std::shared_ptr<RewardThumbnailContext>> RewardThumbnail{this, "RewardThumbnail",
                                                                      std::make_shared<RewardThumbnailContext>()};
    Property<int> RewardId{this, "RewardId"};
    Property<bool> Achieved{this, "Achieved"};
    Property<std::int64_t> ReputationToUnlock{this, "ReputationToUnlock"};
    Property<bool> Collectable{this, "Collectable"};
    Property<bool> AlreadyCollected{this, "AlreadyCollected"};
    /// Where on the bar its mark sits.
    Property<float> BarFillToActivate{this, "BarFillToActivate"};

    Event<> Collected;
    Operation Collect{this, "Collect", Collected};
};

/// The mark on the bar that goes with a card.
struct ReputationMilestoneContext final : BindingContext {
    Property<bool> Achieved{this, "Achieved"};
    Property<int> CompanyId{this, "CompanyId"};
    Property<std::string> ReputationNeeded{this, "ReputationNeeded"};
};

/// One company's bar.
struct ReputationProgressContext final : BindingContext {
    /// What the company has above the start of the location's range.
    Property<int> ReputationCompany{this, "ReputationCompany"};
    /// The length of the bar, in canvas units.
    Property<std::int64_t> MaxReputation{this, "MaxReputation"};
    Property<float> BarFill{this, "BarFill"};
    Collection<std::shared_ptr<ReputationRewardContext>> RewardsCollectionCompany{this, "RewardsCollectionCompany"};
    Collection<std::shared_ptr<ReputationMilestoneContext>> MilestonesCollectionCompany{this,
                                                                                        "MilestonesCollectionCompany"};
    Property<int> CompanyId{this, "CompanyId"};
};

struct CompanyReputationContext final : BindingContext {
    Property<int> CompanyId{this, "CompanyId"};
    Property<std::string> ReputationRank{this, "ReputationRank"};
};

/// The reputation screen of one location, and the page that explains it. Both lists go by company index.
struct ReputationScreenContext final : BindingContext {
    Collection<std::shared_ptr<CompanyReputationContext>> Companies{this, "Companies"};
    Collection<std::shared_ptr<ReputationProgressContext>> CompanyProgress{this, "CompanyProgress"};
    Property<bool> FeatureLocked{this, "FeatureLocked"};

    Event<> CloseSelected;
    Event<> OpenInfoWindow;
    Operation Close{this, "Close", CloseSelected};
    Operation OpenInfo{this, "OpenInfo", OpenInfoWindow};
};

/// The news that an upgrade has made a train earn reputation.
struct ReputationUnlockedContext final : shell::PopupClosableContext {
    Property<const Sprite*> CompanySticker{this, "CompanySticker"};
};

} // namespace quayvale::economy
