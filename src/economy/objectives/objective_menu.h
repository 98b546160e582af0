#pragma once

#include "shell/gui/screens.h"

namespace quayvale::inline engine {
class Template;
} // namespace quayvale::inline engine

namespace quayvale::state {
class ILocalizationController;
class IPriceFormatter;
} // namespace quayvale::state

namespace quayvale::economy {

class ObjectiveItemMv;
struct IRewardsConfiguration;
struct ObjectivesCollectionContext;

/// Lists the menu's objectives, each with the card of its reward. Items are reused as the rows change.
class ObjectiveMenuMV final : public shell::MenuMV {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ContextPtr& context) override;

private:
    void LayOutItems();

    Inject<IRewardsConfiguration> _rewards{this};
    Inject<state::ILocalizationController> _localization{this};
    Inject<state::IPriceFormatter> _prices{this};
    const Template* _itemTemplate = nullptr;
    Handle<SceneObject> _itemContainer;
    std::vector<Handle<ObjectiveItemMv>> _items;
    std::shared_ptr<ObjectivesCollectionContext> _context;
};

} // namespace quayvale::economy
