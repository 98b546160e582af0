/*
 * Fills the objective menu with one item for each row of the shared context, in the same order.
 * `Initialize` takes the context and subscribes to its list, and each change runs `LayOutItems`,
 * which first evens out the number of items and then gives every item its row and reward card.
 */
#include "economy/objectives/objective_menu.h"

#include "economy/objectives/objective_contexts.h"
#include "economy/rewards/reward_bundles.h"
#include "economy/rewards/reward_card_view.h"
#include "engine/assets/registry.h"
#include "engine/assets/template.h"
#include "engine/binding/context_holder.h"
#include "state/config/objective_configuration.h"

namespace quayvale::economy {

/// One objective in the menu.
class ObjectiveItemMv final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("rewardCard", _rewardCard); }

    void Show(const std::shared_ptr<ObjectiveContext>& row, const BundleFace& reward) {
        using enum ReputationRewardView::RewardAchievementState;
        Object().RequireComponent<ContextHolder>().SetContext(row);
        // Set only when the item is shown, so a later achievement appears on the card at the next
        // layout.
        _rewardCard->RewardState = row->IsAchieved() ? Unlocked : Locked;
        _rewardCard->SetRewardType(reward.RewardCode);
        _rewardCard->RewardDescription = reward.Label;
    }

private:
    Handle<ReputationRewardView> _rewardCard;
};

const ComponentType<ObjectiveItemMv> objectiveItemType;
const ComponentType<ObjectiveMenuMV> objectiveMenuType;

void ObjectiveMenuMV::Describe(Fields& fields) {
    MenuMV::Describe(fields);
    fields.Required("itemTemplate", _itemTemplate);
    fields.Required("itemContainer", _itemContainer);
}

void ObjectiveMenuMV::Initialize(const ContextPtr& context) {
    auto objectives = std::dynamic_pointer_cast<ObjectivesCollectionContext>(context);
    // A context of another type is ignored, and the same context given again does not subscribe
    // twice.
    if (objectives && objectives != _context) {
        _context = std::move(objectives);
        _context->MenuObjectiveContexts.Changed.Subscribe(this, &ObjectiveMenuMV::LayOutItems);
        LayOutItems();
    }
}

void ObjectiveMenuMV::LayOutItems() {
    const auto& rows = _context->MenuObjectiveContexts.Items();
    for (; _items.size() > rows.size(); _items.pop_back()) {
        // The object is destroyed while its handle is still in the list. With 5 items and 3 rows,
        // the last two go.
        _items.back()->Object().Destroy();
    }
    while (_items.size() < rows.size()) {
        _items.emplace_back(&_itemTemplate->Instantiate<ObjectiveItemMv>(_itemContainer.Get()));
    }
    // Reused items are filled again as well, since a removed row shifts the later ones to other
    // items.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const std::string& bundle = rows[index]->CurrentObjective->Configuration().RewardBundle;
        _items[index]->Show(rows[index], FaceOfBundle(*_rewards, bundle, *_localization, *_prices));
    }
}

} // namespace quayvale::economy
