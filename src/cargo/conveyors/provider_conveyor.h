#pragma once

#include "cargo/core/cargo.h"
#include "cargo/core/cargo_counts.h"
#include "state/offers/offer_provider.h"

#include <functional>

namespace quayvale::state {
class IOfferFactory;
struct CargoProviderConveyorState;
} // namespace quayvale::state

namespace quayvale::playfield {
class EntityLevelModel;
} // namespace quayvale::playfield

namespace quayvale::economy {
class IUpgradableEntity;
} // namespace quayvale::economy

namespace quayvale::cargo {

class ICargoBalancingController;
class ICargoController;
struct CargoProviderConveyorConfiguration;

/// The level of a station's belt, and what follows from it.
class ICargoProviderConveyorModel : public state::IOfferProvider {
public:
    virtual playfield::EntityLevelModel& LevelModel() = 0;
    virtual economy::IUpgradableEntity& UpgradableData() = 0;
    virtual bool IsCreatingCargo() const = 0;
    virtual float StepDuration() const = 0;
    virtual int StepsToGenerateCargo() const = 0;
    /// Whether the belt is full.
    virtual bool IsCargoIssueAppears() const = 0;
    virtual int UnlockedGates() const = 0;
    /// Places in all, gates included.
    virtual int Capacity() const = 0;
};

/// The belt from which a station's trains are loaded. Cargo enters at its gates, or waits in a buffer until it can.
/// It knows which gates are taken, but only its view knows where the rest of its cargo stands.
class ICargoProviderConveyorController : public ICargoHolder, public state::IOfferProvider {
public:
    virtual void Initialize(state::CargoProviderConveyorState& state,
                            const CargoProviderConveyorConfiguration& configuration,
                            ICargoBalancingController& cargoBalancingController, ICargoController& cargoController,
                            state::IOfferFactory& offerFactory, std::function<bool()> additionalUnlockRequirements) = 0;
    virtual void Update(float deltaTime) = 0;

    virtual ICargoProviderConveyorModel& Model() const = 0;
    /// Seconds since the last step; exactly 0 in the frame of a step.
    virtual float StepTime() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual void SetIsUnlocked(bool isUnlocked) = 0;
    /// Cargo that the belt holds but does not show or offer yet.
    virtual const CargoList& CargoInBuffer() const = 0;

    virtual bool CanReceiveCargo() const = 0;
    virtual bool TryReceiveCargo(const CargoPtr& cargo) = 0;
    /// Counts the belt and the buffer.
    virtual CargoCounts CountCargoSlotsTypes() const = 0;
    /// Puts a whole beltful of new cargo into the buffer.
    virtual void ForceCargoCreation() = 0;

    virtual Event<CargoPtr>& CargoRemoved() = 0;
    virtual Event<>& OneStepLeft() = 0;
    virtual Event<>& Unlocked() = 0;
};

} // namespace quayvale::cargo
