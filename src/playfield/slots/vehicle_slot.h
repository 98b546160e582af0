#pragma once

#include "state/offers/offer_provider.h"

#include <functional>

namespace quayvale::state {
class IOfferFactory;
struct VehicleSlotStateCollection;
} // namespace quayvale::state

namespace quayvale::playfield {

struct VehicleSlotConfiguration;

/// A lane, berth or track: the place where one vehicle parks. It offers its own unlocking until it is bought.
class IVehicleSlotModel : public state::IOfferProvider {
public:
    virtual bool IsUnlocked() const = 0;
    virtual int Index() const = 0;
    /// Counts on through the location's segments of the same kind.
    virtual int GlobalIndex() const = 0;
    /// Empty once the slot is bought.
    virtual std::shared_ptr<state::IOffer> UnlockOffer() const = 0;

    /// Opens the slot without payment.
    virtual void SuccessfulUnlock() = 0;
    virtual Event<IVehicleSlotModel*>& SlotUnlocked() = 0;
};

/// A segment's slots as its vehicles see them. Vehicle i parks at slot i.
class IVehicleSlotProvider {
public:
    virtual ~IVehicleSlotProvider() = default;

    virtual const std::vector<IVehicleSlotModel*>& Slots() const = 0;
    virtual int UnlockedSlotCount() const = 0;

    virtual bool HasUnAssignedSlot() const = 0;
    /// Lends out the first bought slot that is not lent already.
    virtual IVehicleSlotModel* GetUnAssignedSlot() = 0;
    /// That slot, unless it is lent out or none is left to lend. It is not marked as lent.
    virtual IVehicleSlotModel* GetUnAssignedSlot(int index) const = 0;
    virtual void ReturnSlot(const IVehicleSlotModel* slot) = 0;
};

/// The slots of one segment, which are bought in order. Its only offer is the next one.
class IVehicleSlotController : public IVehicleSlotProvider, public state::IOfferProvider {
public:
    virtual void Initialize(state::VehicleSlotStateCollection& states, const VehicleSlotConfiguration& configuration,
                            int segmentIndex, state::IOfferFactory& offerFactory,
                            std::function<bool()> additionalRequirements) = 0;

    /// The segment's index.
    virtual int Index() const = 0;
    virtual bool AllSlotsUnlocked() const = 0;
    virtual void OpenAllSlots() = 0;
    virtual Event<>& FirstSlotUnlocked() = 0;
};

} // namespace quayvale::playfield
