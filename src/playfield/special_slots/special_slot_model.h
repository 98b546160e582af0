#pragma once

#include "economy/upgrades/upgradable_entity.h"
#include "playfield/special_slots/special_slot.h"
#include "playfield/vehicles/entity_level_model.h"
#include "state/offers/offer_factory.h"

#include <array>

namespace quayvale::playfield {

class SpecialSlotModel;

/// A special truck's card on the upgrade screen: its reward, and how long it takes over a cargo.
class SpecialSlotUpgradableEntity final : public economy::IUpgradableEntity {
public:
    SpecialSlotUpgradableEntity(const SpecialSlotModel& model, EntityLevelModel& levelModel);

    std::shared_ptr<state::IOffer> UpgradeOffer() const override;
    std::string EntityId() const override { return "SpecialSlot"; }
    std::span<const UpdateItemParam> UpgradeProperties() const override { return _rows; }
    const EntityLevelModel& LevelModel() const override { return _levelModel; }

private:
    void RefreshRows();
    void ReportShortColumn(std::string_view name, std::size_t rowCount) const;

    const SpecialSlotModel& _model;
    const EntityLevelModel& _levelModel;
    std::array<UpdateItemParam, 2> _rows{{{"Reward"}, {"DurationProcess"}}};
};

/// One special truck. It sells itself and then its levels, and consumes what it is given; its controller pays.
class SpecialSlotModel final : public ISpecialSlotModel {
public:
    SpecialSlotModel(state::SpecialSlotState& slotState, const SpecialSlotConfiguration& configuration,
                     state::IOfferFactory& offerFactory);

    void Update(float deltaTime);
    void SetBoost(bool isBoosted, float gauge);
    const std::shared_ptr<state::IOffer>& CurrentOffer() const { return _offer; }

    bool IsUnlocked() const override;
    bool IsAvailable() const override { return IsUnlocked() && !_cargo; }
    bool IsMoving() const override { return _isMoving; }
    void SetMoving(bool moving) override { _isMoving = moving; }
    const SpecialSlotConfiguration& Configuration() const override { return _configuration; }
    economy::IUpgradableEntity& UpgradableData() override { return _upgradableData; }
    bool CanBeUpgraded() const override;
    bool IsBoosted() const override { return _isBoosted; }
    float NormalizedValue() const override { return _gauge; }
    double SpecialCargoBonus() const override;
    state::Currency SpecialCargoReward() const override;

    bool CanReceiveCargo(const cargo::CargoPtr& cargo, state::DragType dragType) const override;
    bool TryReceive(const cargo::CargoPtr& cargo, state::DragType dragType) override;
    int Capacity() const override { return 1; }
    cargo::CargoList Cargo() const override;

    state::OfferList Offers() const override { return {_offer}; }
    state::OfferList AllRegistredOffers() const override { return Offers(); }
    Event<>& OfferCreated() override { return _offerCreated; }

    Event<> Unlocked;
    Event<cargo::CargoPtr> FinishWithCargo;

private:
    void CreateOffer();
    void Unlock();
    void Upgrade();

    state::SpecialSlotState& _state;
    const SpecialSlotConfiguration& _configuration;
    EntityLevelModel _levelModel;
    SpecialSlotUpgradableEntity _upgradableData;
    state::OfferFactoryDecorator _offerFactory;
    std::shared_ptr<state::IOffer> _offer;
    Event<> _offerCreated;

    cargo::CargoPtr _cargo;
    float _consumingTime = 0;
    float _gauge = 0;
    bool _isBoosted = false;
    bool _isMoving = false;
};

} // namespace quayvale::playfield
