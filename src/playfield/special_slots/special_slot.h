#pragma once

#include "cargo/core/cargo.h"
#include "state/offers/offer_provider.h"

#include <functional>
#include <span>

namespace quayvale::state {
struct Currency;
class IOfferFactory;
struct SpecialSlotState;
} // namespace quayvale::state

namespace quayvale::economy {
class IUpgradableEntity;
}

namespace quayvale::playfield {

struct SpecialSlotConfiguration;

/// A special truck: the place where the player drops special cargo by hand for a reward. It holds one cargo at a
/// time, for as long as it takes to consume it, and never gives it back.
class ISpecialSlotModel : public cargo::ICargoReceiver, public cargo::ClosedCargoHolder, public state::IOfferProvider {
public:
    virtual bool IsUnlocked() const = 0;
    /// The truck's offer, and once it is bought that of its next level: the one of `Offers()`.
    virtual const std::shared_ptr<state::IOffer>& CurrentOffer() const = 0;
    /// Bought and empty.
    virtual bool IsAvailable() const = 0;
    /// The truck is still driving in after its purchase.
    virtual bool IsMoving() const = 0;
    virtual void SetMoving(bool moving) = 0;

    virtual const SpecialSlotConfiguration& Configuration() const = 0;
    virtual economy::IUpgradableEntity& UpgradableData() = 0;
    virtual bool CanBeUpgraded() const = 0;

    virtual bool IsBoosted() const = 0;
    /// The boost gauge, 0 to 1: it fills with deliveries and drains during the boost.
    virtual float NormalizedValue() const = 0;
    virtual double SpecialCargoBonus() const = 0;
    virtual state::Currency SpecialCargoReward() const = 0;
};

/// The special trucks of one segment, with the boost that their deliveries earn.
class ISpecialSlotController : public state::IOfferProvider {
public:
    virtual void Initialize(state::SpecialSlotState& state, const SpecialSlotConfiguration& configuration,
                            state::IOfferFactory& offerFactory, std::function<bool()> additionalRequirements) = 0;
    virtual void Update(float deltaTime) = 0;

    virtual std::span<ISpecialSlotModel* const> Models() const = 0;
    virtual bool IsAdsBoosterActive() const = 0;
    /// A truck has consumed this cargo, which the segment then hands on.
    virtual Event<cargo::CargoPtr>& FinishedWithCargo() = 0;
};

} // namespace quayvale::playfield
