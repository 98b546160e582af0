#pragma once

#include "cargo/core/cargo.h"
#include "state/offers/offer_provider.h"

#include <functional>
#include <span>

namespace quayvale::state {
struct Currency;
class DroneIdentity;
class IOfferFactory;
struct DroneState;
} // namespace quayvale::state

namespace quayvale::cargo {

struct DroneConfiguration;

/// The drone slot of a segment. Its identity says which drone of the player's stock flies there, and with that how
/// fast it is and what it earns.
class IDroneModel : public state::IOfferProvider {
public:
    virtual const state::DroneIdentity& Identity() const = 0;
    virtual void SetIdentity(const state::DroneIdentity& identity) = 0;
    virtual bool IsUnlocked() const = 0;
    /// The one of `Offers()`: none once the drone is bought.
    virtual const std::shared_ptr<state::IOffer>& UnlockOffer() const = 0;

    /// False until the drone is bought and its segment has started.
    virtual bool IsSearching() const = 0;
    /// The cargo that is still to be scanned, as of this call.
    virtual std::vector<CargoPtr> CargoTargets() const = 0;

    virtual std::span<const state::Currency> ScanReward() const = 0;
    virtual float MovingSpeed() const = 0;
    virtual float ScanningTime() const = 0;

    virtual Event<>& IdentityChanged() = 0;
    virtual Event<IDroneModel*>& Unlocked() = 0;
};

/// Runs the drone of one segment: gives it cargo to look for and pays its scans.
class IDroneController : public state::IOfferProvider {
public:
    virtual void Initialize(ICargoHolder& cargoHolder, state::DroneState& state,
                            const DroneConfiguration& configuration, state::IOfferFactory& offerFactory,
                            std::function<bool()> additionalRequirements) = 0;
    virtual void Update(float deltaTime) = 0;

    virtual IDroneModel& Model() const = 0;
    /// Whether the segment has started; the model says whether the drone is bought.
    virtual bool IsUnlocked() const = 0;
    virtual void SetUnlocked(bool unlocked) = 0;
};

} // namespace quayvale::cargo
