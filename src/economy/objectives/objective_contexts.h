#pragma once

#include "economy/objectives/objectives.h"
#include "engine/binding/binding_context.h"

namespace quayvale::economy {

/// One objective as a row, on the HUD or in the menu. A row lasts while its objective runs, and is brought up to date
/// whenever the running objectives change.
struct ObjectiveContext final : BindingContext, std::enable_shared_from_this<ObjectiveContext> {
    /// Lives through the claim, which drops the row.
    void Claim() {
        const auto self = shared_from_this();
        RewardClaimed.Raise(CurrentObjective);
    }

    Property<std::string> DescriptionString{this, "DescriptionString"};
    Property<float> ProgressValueNormalized{this, "ProgressValueNormalized"};
    Property<std::string> ProgressValueString{this, "ProgressValueString"};
    Property<bool> IsAchieved{this, "IsAchieved"};
    Property<bool> IsNotIntroduced{this, "IsNotIntroduced"};
    /// An `ObjectiveIconType`.
    Property<int> IconId{this, "IconId"};
    std::shared_ptr<IObjective> CurrentObjective;

    Event<std::shared_ptr<IObjective>> RewardClaimed;
    Operation OnRewardClaimed{this, "OnRewardClaimed", &ObjectiveContext::Claim};
};

/// Serves both the list on the HUD and the menu.
struct ObjectivesCollectionContext final : BindingContext {
    Collection<std::shared_ptr<ObjectiveContext>> TutorialObjectiveContexts{this, "TutorialObjectiveContexts"};
    Collection<std::shared_ptr<ObjectiveContext>> MenuObjectiveContexts{this, "MenuObjectiveContexts"};
    /// The tutorial's guide speaks over where the list stands on the HUD, which is so on an upright screen.
    Property<bool> MakesWayForGuide{this, "MakesWayForGuide"};

    Event<> CloseSelected;
    Operation Close{this, "Close", CloseSelected};
};

} // namespace quayvale::economy
