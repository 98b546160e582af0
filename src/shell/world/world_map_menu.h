#pragma once

#include "shell/gui/screens.h"

#include <array>

namespace quayvale::shell::WorldMap {

/// One location's card on the world map.
struct LocationContext final : BindingContext {
    static constexpr std::size_t CompanyCount = 4;

    int Index = 0;
    Property<std::string> LocationName{this, "LocationName"};
    Property<std::string> RequirementTextLocation{this, "RequirementTextLocation"};
    /// Milestones reached and needed, for each company.
    std::array<Property<std::string>, CompanyCount> RequirementsReputation{{
        {this, "RequirementsReputation0"},
        {this, "RequirementsReputation1"},
        {this, "RequirementsReputation2"},
        {this, "RequirementsReputation3"},
    }};
    Property<bool> IsCurrentLocation{this, "IsCurrentLocation"};
    /// The template must disable the card's button by this: nothing else keeps the player out of a locked location.
    Property<bool> IsInteractable{this, "IsInteractable"};

    Event<int> LocationSelected;
    Operation OnLocationSelected{this, "OnLocationSelected", [this] { LocationSelected.Raise(Index); }};
};

} // namespace quayvale::shell::WorldMap

namespace quayvale::shell {

struct WorldMapContext final : BindingContext {
    std::vector<std::shared_ptr<WorldMap::LocationContext>> LocationContexts;
    Property<bool> TutorialEnabled{this, "TutorialEnabled"};

    Event<> OnCloseSelected;
    Operation ExecuteOnCloseSelected{this, "ExecuteOnCloseSelected", OnCloseSelected};
};

/// The world map. Its cards are laid out by hand in the template, and get their contexts in order.
class WorldMapMenuMV final : public MenuMV {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ContextPtr& context) override;

private:
    Handle<SceneObject> _locationContainer;
};

} // namespace quayvale::shell
