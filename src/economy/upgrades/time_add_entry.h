#pragma once

#include "economy/upgrades/cost_type.h"
#include "engine/binding/binding_context.h"

#include <memory>
#include <string>

namespace quayvale::state {
class IOffer;
} // namespace quayvale::state

namespace quayvale::economy {

/// One way of buying operating time for a crane. The crane keeps its own rows; the upgrade screen shows copies.
class TimeAddEntry final : public BindingContext, public std::enable_shared_from_this<TimeAddEntry> {
public:
    /// A number that is no cost type changes nothing.
    void SetCostType(CostType type);
    CostType GetCostType() const;

    /// The time bought, in the unit whose text key is `TimeAddedDesignationTag`.
    Property<int> TimeAddedValue{this, "TimeAddedValue"};
    Property<std::string> TimeAddedDesignationTag{this, "TimeAddedDesignationTag"};
    Property<int> CostAmount{this, "CostAmount"};
    Property<int> CostTypeValue{this, "CostTypeValue"};
    Property<bool> IsTimeAddAvailable{this, "IsTimeAddAvailable"};

    /// The crane replaces it after every purchase.
    std::shared_ptr<state::IOffer> TimeAddOffer;

    Event<std::shared_ptr<TimeAddEntry>> TimeAddSelected;
    Operation SelectTimeAdd{this, "SelectTimeAdd", [this] { TimeAddSelected.Raise(shared_from_this()); }};
};

} // namespace quayvale::economy
