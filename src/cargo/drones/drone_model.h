#pragma once

#include "cargo/drones/drone.h"
#include "state/offers/offer_factory.h"

namespace quayvale::cargo {

/// The drone slot of one segment. A saved kind that the segment's sheet does not list stays saved, and flies like the
/// default drone.
class DroneModel final : public IDroneModel, public virtual Trackable {
public:
    DroneModel(state::DroneState& droneState, const DroneConfiguration& configuration,
               state::IOfferFactory& offerFactory);

    /// From now on its targets are what this holder would give a crane.
    void StartSearching(const ICargoHolder& holder) { _holder = &holder; }

    const state::DroneIdentity& Identity() const override;
    void SetIdentity(const state::DroneIdentity& identity) override;
    bool IsUnlocked() const override;
    bool IsSearching() const override { return _holder != nullptr; }
    std::vector<CargoPtr> CargoTargets() const override;
    std::span<const state::Currency> ScanReward() const override;
    float MovingSpeed() const override;
    float ScanningTime() const override;
    Event<>& IdentityChanged() override { return _identityChanged; }
    Event<IDroneModel*>& Unlocked() override { return _unlocked; }

    const std::shared_ptr<state::IOffer>& UnlockOffer() const override { return _offer; }
    state::OfferList Offers() const override { return {_offer}; }
    state::OfferList AllRegistredOffers() const override { return Offers(); }
    Event<>& OfferCreated() override { return _offerCreated; }

private:
    std::vector<state::Currency> UnlockPrice() const;
    int FindRowOfKind() const;
    void ReportRepeatedKinds() const;
    void SuccessfulPurchase();

    state::DroneState& _state;
    const DroneConfiguration& _configuration;
    state::OfferFactoryDecorator _offerFactory;
    std::shared_ptr<state::IOffer> _offer;
    const ICargoHolder* _holder = nullptr;
    int _row;

    Event<> _identityChanged;
    Event<IDroneModel*> _unlocked;
    Event<> _offerCreated;
};

} // namespace quayvale::cargo
