#pragma once

#include "cargo/conveyors/cargo_consumption_process.h"
#include "cargo/core/cargo.h"
#include "state/offers/offer_provider.h"

namespace quayvale::state {
class IOfferFactory;
struct CargoReceiverConveyorStateCollection;
} // namespace quayvale::state

namespace quayvale::playfield {
class EntityLevelModel;
} // namespace quayvale::playfield

namespace quayvale::economy {
class IUpgradableEntity;
} // namespace quayvale::economy

namespace quayvale::cargo {

struct CargoReceiverConfiguration;

/// A warehouse intake for one type of cargo. It pays the moment it takes a piece, and then draws it in over time.
class ICargoReceiverConveyorModel : public ClosedCargoHolder, public ICargoReceiver, public state::IOfferProvider {
public:
    virtual int Index() const = 0;
    virtual const std::string& AcceptsCargoType() const = 0;
    /// In order of receipt.
    virtual std::span<const CargoConsumptionProcess> ConsumptionProcesses() const = 0;
    virtual playfield::EntityLevelModel& LevelModel() = 0;
    virtual economy::IUpgradableEntity& UpgradableData() = 0;
    /// Which of its looks the present level has.
    virtual int VariantIndex() const = 0;
    virtual float ConsumptionRequiredBeforeCanReceive() const = 0;
    virtual float ConsumptionDuration() const = 0;
};

/// The row of receiver conveyors of one truck yard or harbor. They work whether or not it is unlocked.
class ICargoReceiverController : public state::IOfferProvider {
public:
    virtual void Initialize(state::CargoReceiverConveyorStateCollection& states,
                            const CargoReceiverConfiguration& configuration, state::IOfferFactory& offerFactory) = 0;
    virtual void Update(float deltaTime) = 0;

    virtual bool IsUnlocked() const = 0;
    virtual void SetIsUnlocked(bool isUnlocked) = 0;
    virtual std::span<ICargoReceiverConveyorModel* const> Models() const = 0;
    /// What the conveyors accept, each type once.
    virtual const std::vector<std::string>& ReceivableCargoTypes() const = 0;

    virtual Event<CargoPtr>& FinishedWithCargo() = 0;
    virtual Event<bool>& UnlockStateChanged() = 0;
};

} // namespace quayvale::cargo
