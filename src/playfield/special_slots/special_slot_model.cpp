#include "playfield/special_slots/special_slot_model.h"

#include "engine/core/log.h"
#include "playfield/special_slots/special_slot_configuration.h"
#include "state/config/rows.h"
#include "state/model/entity_states.h"

namespace quayvale::playfield {

using state::RowOrLast;

SpecialSlotUpgradableEntity::SpecialSlotUpgradableEntity(const SpecialSlotModel& model, EntityLevelModel& levelModel)
    : _model(model), _levelModel(levelModel) {
    if (!levelModel.IndexCollection().HasLevels()) {
        Log::Error(
            "SpecialSlotUpgradableEntity: Unable to properly process SpecialSlotLevelIndexCollection as it's null.");
    }
    levelModel.LevelChanged().Subscribe(this, &SpecialSlotUpgradableEntity::RefreshRows);
    RefreshRows();
}

std::shared_ptr<state::IOffer> SpecialSlotUpgradableEntity::UpgradeOffer() const {
    return _model.CurrentOffer();
}

void SpecialSlotUpgradableEntity::RefreshRows() {
    const auto& rewards = _model.Configuration().SpecialCargoReward;
    const auto& durations = _model.Configuration().SpecialCargoConsumingDuration;
    ReportShortColumn("SpecialCargoReward", rewards.size());
    ReportShortColumn("SpecialCargoConsumingDuration", durations.size());

    auto& [rewardRow, durationRow] = _rows;
    _levelModel.Refresh(rewardRow, [&](int level) { return static_cast<float>(RowOrLast(rewards, level).Value); });
    _levelModel.Refresh(durationRow, [&](int level) { return RowOrLast(durations, level); });
}

void SpecialSlotUpgradableEntity::ReportShortColumn(std::string_view name, std::size_t rowCount) const {
    if (std::cmp_less_equal(rowCount, _levelModel.MaxIndex())) {
        Log::Error("SpecialSlotUpgradableEntity: Unable to properly process {} as it's {}.", name,
                   rowCount == 0 ? "null" : "current index out of range");
    }
}

SpecialSlotModel::SpecialSlotModel(state::SpecialSlotState& slotState, const SpecialSlotConfiguration& configuration,
                                   state::IOfferFactory& offerFactory)
    : _state(slotState), _configuration(configuration),
      _levelModel(slotState.LevelState, configuration.SpecialSlotLevelIndexCollection),
      _upgradableData(*this, _levelModel), _offerFactory(offerFactory) {
    _offerFactory.AddMetaInformation("SpecialSlot");
    CreateOffer();
}

void SpecialSlotModel::Update(float deltaTime) {
    if (!_cargo) {
        return;
    }
    _consumingTime += deltaTime;
    if (_consumingTime >= RowOrLast(_configuration.SpecialCargoConsumingDuration, _levelModel.CurrentIndex())) {
        _consumingTime = 0;
        FinishWithCargo.Raise(std::exchange(_cargo, nullptr));
    }
}

void SpecialSlotModel::SetBoost(bool isBoosted, float gauge) {
    _isBoosted = isBoosted;
    _gauge = gauge;
}

bool SpecialSlotModel::IsUnlocked() const {
    return _state.IsUnlocked;
}

bool SpecialSlotModel::CanBeUpgraded() const {
    return _configuration.SpecialSlotCanBeUpgraded;
}

double SpecialSlotModel::SpecialCargoBonus() const {
    return _configuration.SpecialCargoBonus;
}

state::Currency SpecialSlotModel::SpecialCargoReward() const {
    const auto& rewards = _configuration.SpecialCargoReward;
    return rewards.empty() ? state::Currency::FallbackCurrency() : RowOrLast(rewards, _levelModel.CurrentIndex());
}

bool SpecialSlotModel::CanReceiveCargo(const cargo::CargoPtr& cargo, state::DragType dragType) const {
    return dragType != state::DragType::Automatic && IsAvailable() && cargo->IsSpecial();
}

bool SpecialSlotModel::TryReceive(const cargo::CargoPtr& cargo, state::DragType dragType) {
    if (!CanReceiveCargo(cargo, dragType)) {
        return false;
    }
    CargoReceived().Raise(cargo, dragType);
    cargo->AssignHolder(this);
    cargo->CargoTransfers().push_back(cargo::CargoTransferTypes::SpecialSpot);
    _cargo = cargo;
    return true;
}

cargo::CargoList SpecialSlotModel::Cargo() const {
    return _cargo ? cargo::CargoList{_cargo} : cargo::CargoList{};
}

void SpecialSlotModel::CreateOffer() {
    if (const auto replaced = std::exchange(_offer, nullptr)) {
        replaced->SetIsActual(false);
    }
    if (!IsUnlocked()) {
        _offer = _offerFactory.CreateOffer(_configuration.SpecialSlotUnlockCurrency, {this, &SpecialSlotModel::Unlock});
        _offer->AddMetaInformation("Unlock");
    } else if (!_levelModel.IsLevelMaxed()) {
        _offer =
            _offerFactory.CreateOffer(RowOrLast(_configuration.SpecialSlotLevelUpCostSC, _levelModel.CurrentIndex()),
                                      {this, &SpecialSlotModel::Upgrade});
        _offer->AddMetaInformation(
            fmt::format("Upgrade.Major{}.Minor{}", _levelModel.MajorLevel(), _levelModel.MinorLevel()));
    }
}

void SpecialSlotModel::Unlock() {
    _state.IsUnlocked = true;
    Unlocked.Raise();
    CreateOffer();
}

void SpecialSlotModel::Upgrade() {
    _levelModel.IncreaseLevel();
    CreateOffer();
}

} // namespace quayvale::playfield
