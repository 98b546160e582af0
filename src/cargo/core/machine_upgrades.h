#pragma once

#include "economy/upgrades/upgradable_entity.h"
#include "playfield/vehicles/entity_level_model.h"
#include "state/config/rows.h"
#include "state/offers/offer_factory.h"

namespace quayvale::cargo {

/// The levels of one crane, conveyor or storage: the offer for the next, and the figures that its card compares.
class MachineUpgrades final : public Trackable {
public:
    using Prices = std::vector<std::vector<state::Currency>>;

    /// All of these outlive it. Nothing is on sale before `OfferNextLevel`.
    MachineUpgrades(state::LevelState& levelState, const state::LevelIndexCollection& levels, const Prices& prices,
                    const state::IOfferFactory& offerFactory);

    playfield::EntityLevelModel& LevelModel() { return _levelModel; }
    const playfield::EntityLevelModel& LevelModel() const { return _levelModel; }

    /// The present level's row of a column.
    template <class T>
    const T& Current(const std::vector<T>& column) const {
        return state::RowOrLast(column, _levelModel.CurrentIndex());
    }

    /// Every purchase is followed by the offer after it.
    void OfferNextLevel();
    /// None at the last level.
    const std::shared_ptr<state::IOffer>& Offer() const { return _offer; }

    template <class Number>
    void AddStat(std::string iconId, const std::vector<Number>& column) {
        AddStat(std::move(iconId),
                [&column](int level) { return static_cast<float>(state::RowOrLast(column, level)); });
    }

    void AddStat(std::string iconId, std::function<float(int level)> valueAt);
    /// A row of what the machine earns, which names the currency that each level pays.
    void AddStat(std::string iconId, const std::vector<state::Currency>& earnings);
    std::span<const playfield::UpdateItemParam> Stats() const { return _stats; }

private:
    void Upgrade();
    void RefreshStats();

    playfield::EntityLevelModel _levelModel;
    const Prices& _prices;
    const state::IOfferFactory& _offerFactory;
    std::shared_ptr<state::IOffer> _offer;
    std::vector<playfield::UpdateItemParam> _stats;
    std::vector<std::function<float(int)>> _statValues;
    /// Parallel to the stats: the column of earnings of each row that has one.
    std::vector<const std::vector<state::Currency>*> _statEarnings;
};

/// The card on the upgrade screen of a machine that is never locked.
class MachineCard final : public economy::IUpgradableEntity {
public:
    MachineCard(std::string entityId, const MachineUpgrades& upgrades)
        : _entityId(std::move(entityId)), _upgrades(upgrades) {}

    std::shared_ptr<state::IOffer> UpgradeOffer() const override { return _upgrades.Offer(); }
    std::string EntityId() const override { return _entityId; }
    std::span<const playfield::UpdateItemParam> UpgradeProperties() const override { return _upgrades.Stats(); }
    const playfield::EntityLevelModel& LevelModel() const override { return _upgrades.LevelModel(); }

private:
    std::string _entityId;
    const MachineUpgrades& _upgrades;
};

} // namespace quayvale::cargo
