#pragma once

#include "engine/binding/binding_context.h"

namespace quayvale::location_ui {

// How far a location is built out. Kinds are the numbers of `SegmentType` and `SegmentObjectType`, and every progress
// runs from 0 to 1.

/// The purchases and levels of one kind of thing in a segment.
struct SegmentProgressOverviewEntryContext final : BindingContext {
    Property<int> ObjectTypeID{this, "ObjectTypeID"};
    Property<int> CurrentAmount{this, "CurrentAmount"};
    Property<int> TotalAmount{this, "TotalAmount"};
};

struct SegmentProgressOverviewContext final : BindingContext {
    Property<int> TypeID{this, "TypeID"};
    Property<int> Index{this, "Index"};
    Property<bool> IsUnlocked{this, "IsUnlocked"};
    Collection<std::shared_ptr<SegmentProgressOverviewEntryContext>> Entries{this, "Entries"};
    Property<double> SegmentProgress{this, "SegmentProgress"};
};

/// All segments of one kind.
struct GroupOverviewContext final : BindingContext {
    Property<int> TypeID{this, "TypeID"};
    /// The kind that their cargo goes on to; 0 for none.
    Property<int> NextTypeID{this, "NextTypeID"};
    /// Counts from 1.
    Property<int> SortIndex{this, "SortIndex"};
    Collection<std::shared_ptr<SegmentProgressOverviewContext>> Segments{this, "Segments"};
    Property<double> GroupProgress{this, "GroupProgress"};
    /// A fixed figure, not a measurement.
    Property<int> CargoPerMinute{this, "CargoPerMinute", 20};
};

struct LocationOverviewContext final : BindingContext {
    Collection<std::shared_ptr<GroupOverviewContext>> Groups{this, "Groups"};
    Property<double> TotalProgress{this, "TotalProgress"};

    Event<> OnClose;
    Operation Close{this, "Close", OnClose};
};

} // namespace quayvale::location_ui
