/*
 * Keeps the cargo, offers and boost values of one truck for its controller to drive and its view
 * to read. The controller calls Update and SetBoost each frame, and hears back through Unlocked,
 * FinishWithCargo and the inherited CargoReceived. State and configuration are held by reference
 * and must outlive the model.
 */
#pragma once

#include "cargo/core/machine_upgrades.h"
#include "playfield/special_slots/special_slot.h"

namespace quayvale::playfield {

/// One special truck. It sells itself and then its levels, and consumes what it is given; its controller pays.
class SpecialSlotModel final : public ISpecialSlotModel {
public:
    SpecialSlotModel(state::SpecialSlotState& slotState, const SpecialSlotConfiguration& configuration,
                     state::IOfferFactory& offerFactory);

    void Update(float deltaTime);
    // Stores the controller's latest values for readers; the model does not work out the boost
    // itself.
    void SetBoost(bool isBoosted, float gauge);
    // The reference is to a member that can change when the truck is bought, so copy the pointer
    // to hold on to an offer.
    const std::shared_ptr<state::IOffer>& CurrentOffer() const override {
        return _unlockOffer ? _unlockOffer : _upgrades.Offer();
    }

    bool IsUnlocked() const override;
    bool IsAvailable() const override { return IsUnlocked() && !_cargo; }
    bool IsMoving() const override { return _isMoving; }
    void SetMoving(bool moving) override { _isMoving = moving; }
    const SpecialSlotConfiguration& Configuration() const override { return _configuration; }
    economy::IUpgradableEntity& UpgradableData() override { return _card; }
    bool CanBeUpgraded() const override;
    bool IsBoosted() const override { return _isBoosted; }
    float NormalizedValue() const override { return _gauge; }
    double SpecialCargoBonus() const override;
    state::Currency SpecialCargoReward() const override;

    bool CanReceiveCargo(const cargo::CargoPtr& cargo, state::DragType dragType) const override;
    bool TryReceive(const cargo::CargoPtr& cargo, state::DragType dragType) override;
    int Capacity() const override { return 1; }
    cargo::CargoList Cargo() const override;

    state::OfferList Offers() const override { return {CurrentOffer()}; }
    state::OfferList AllRegistredOffers() const override { return Offers(); }
    Event<>& OfferCreated() override { return _offerCreated; }

    Event<> Unlocked;
    // Raised with the cargo that the truck has just let go of.
    Event<cargo::CargoPtr> FinishWithCargo;

private:
    void DescribeCard();
    void ReportShortColumn(std::string_view name, std::size_t rowCount) const;
    void Unlock();

    state::SpecialSlotState& _state;
    const SpecialSlotConfiguration& _configuration;
    // Members are constructed in this order: _upgrades takes this factory, and _card takes
    // _upgrades, so the three must stay in sequence.
    state::OfferFactoryDecorator _offerFactory;
    cargo::MachineUpgrades _upgrades;
    cargo::MachineCard _card{"SpecialSlot", _upgrades};
    // Set just while the truck is for sale; null afterwards, which makes CurrentOffer turn to the
    // upgrades.
    std::shared_ptr<state::IOffer> _unlockOffer;
    Event<> _offerCreated;

    cargo::CargoPtr _cargo;
    // Seconds spent on the present cargo, and 0 while the truck is empty.
    float _consumingTime = 0;
    float _gauge = 0;
    bool _isBoosted = false;
    bool _isMoving = false;
};

} // namespace quayvale::playfield
