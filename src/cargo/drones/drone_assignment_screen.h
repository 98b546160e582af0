#pragma once

#include "engine/ui/rect_transform.h"
#include "shell/gui/screens.h"
#include "shell/gui/shared_contexts.h"
#include "state/model/drone_state.h"

namespace quayvale::cargo {

/// One card of the stock.
struct DroneInventoryItemContext final : BindingContext {
    state::DroneIdentity DroneIdentity;
    Property<std::string> DroneId{this, "DroneId"};
    /// None for a kind that has no picture.
    Property<const Sprite*> Picture{this, "Picture"};
    Property<int> Stars{this, "Stars"};
    /// The slot that is being edited carries it.
    Property<bool> Assigned{this, "Assigned"};
    Property<bool> IsUsedByOthers{this, "IsUsedByOthers"};

    Event<> AssignSelected;
    Operation Assign{this, "Assign", AssignSelected};
};

using DroneCards = Collection<std::shared_ptr<DroneInventoryItemContext>>;

struct DroneAssignmentContext final : BindingContext {
    Property<bool> ReadyToFuse{this, "ReadyToFuse"};
    Property<std::string> AssignedDroneId{this, "AssignedDroneId"};
    Property<std::string> AssignedDroneName{this, "AssignedDroneName"};
    Property<std::string> AssignedDroneDescription{this, "AssignedDroneDescription"};
    Property<const Sprite*> AssignedDronePicture{this, "AssignedDronePicture"};
    Property<int> AssignedDroneStars{this, "AssignedDroneStars"};
    DroneCards DronesInStock{this, "DronesInStock"};

    Event<> CloseSelected;
    Event<> FuseSelected;
    Operation Close{this, "Close", CloseSelected};
    Operation Fuse{this, "Fuse", FuseSelected};
};

/// Asks before a drone is taken from another segment.
struct DronePopupReassigningContext final : shell::PopupClosableContext {
    Event<> Accepted;
    Operation Accept{this, "Accept", Accepted};
};

/// The screen on which a segment's drone is chosen. Its tabs filter the cards, and it remembers the tab between
/// openings.
class DroneAssignmentMV final : public shell::MenuMV {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ContextPtr& context) override;

    /// Shows only the cards whose id contains the text.
    void Filter(const std::string& text);

    DroneCards ShownDrones{this, "ShownDrones"};

private:
    void UpdateDronesInventoryView();

    Property<std::string> _filter{this, "ActiveFilter"};
    Operation _filterOperation{this, "Filter", &DroneAssignmentMV::Filter};

    Handle<RectTransform> _droneInventoryCollectionRoot;
    std::shared_ptr<DroneAssignmentContext> _context;
};

} // namespace quayvale::cargo
