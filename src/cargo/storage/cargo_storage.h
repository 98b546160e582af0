#pragma once

#include "cargo/core/cargo.h"
#include "state/offers/offer_provider.h"

#include <functional>
#include <span>

namespace quayvale::state {
class IOfferFactory;
struct CargoStorageStateCollection;
} // namespace quayvale::state

namespace quayvale::playfield {
class EntityLevelModel;
}

namespace quayvale::economy {
class IUpgradableEntity;
}

namespace quayvale::cargo {

struct CargoStorageConfiguration;

/// One storage of a logistics centre, which keeps crates of one type. Nothing can be dropped on it: it is filled by
/// its centre alone.
class ICargoStorageModel : public ICargoHolder, public state::IOfferProvider {
public:
    virtual const std::string& AcceptedCargoType() const = 0;
    virtual playfield::EntityLevelModel& LevelModel() = 0;
    virtual economy::IUpgradableEntity& UpgradableData() = 0;
    /// Which of its looks the present level has.
    virtual int PlatformLevelVariant() const = 0;

    virtual bool CanReceiveCargo() const = 0;
    virtual bool TryReceiveCargo(const CargoPtr& cargo) = 0;
    virtual Event<CargoPtr>& CargoReceived() = 0;
};

/// The storages of one logistics centre, seen as one holder.
class ICargoStorageController : public ICargoHolder, public state::IOfferProvider {
public:
    virtual void Initialize(state::CargoStorageStateCollection& states, const CargoStorageConfiguration& configuration,
                            state::IOfferFactory& offerFactory, std::function<bool()> additionalOfferRequirements) = 0;

    virtual std::span<ICargoStorageModel* const> Models() const = 0;

    virtual bool CanReceiveCargo(const ICargoModel& cargo) const = 0;
    virtual bool TryReceiveCargo(const CargoPtr& cargo) = 0;
    /// Fills every storage with new crates, to a random share of its capacity between the two given.
    virtual void ForceCargoCreation(float minimumFraction, float maximumFraction) = 0;
};

} // namespace quayvale::cargo
