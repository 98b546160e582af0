/*
 * Adapts one crane to the interface of the upgrade screen, holding little besides the rows for
 * operating time.
 */
#pragma once

#include "economy/upgrades/upgradable_entity.h"

#include <vector>

namespace quayvale::cargo {

class CraneModel;
class MachineUpgrades;

/// A crane's card on the upgrade screen. That of a box crane also sells operating time.
class CraneUpgradableEntity final : public economy::ITimedUpgradableEntity {
public:
    // Adds the stats to the given upgrades, which is why they arrive as non-const though they are
    // kept as const.
    CraneUpgradableEntity(CraneModel& crane, MachineUpgrades& upgrades);

    std::shared_ptr<state::IOffer> UpgradeOffer() const override;
    std::string EntityId() const override { return "Crane"; }
    std::span<const playfield::UpdateItemParam> UpgradeProperties() const override;
    const playfield::EntityLevelModel& LevelModel() const override;
    bool IsUnlocked() const override;

    bool IsUsingRemainingTime() const override;
    Ticks CurrentRemainingTime() const override;
    Ticks MaxRemainingTime() const override;
    std::span<const std::shared_ptr<economy::TimeAddEntry>> TimeAddEntries() const override { return _timeAddEntries; }

private:
    void UpdateTimeAddOffers();

    // Both references point into the crane that owns this card, so the card must not outlive it.
    const CraneModel& _crane;
    const MachineUpgrades& _upgrades;
    // Shared with the screen, so a refresh changes the existing rows instead of replacing them.
    std::vector<std::shared_ptr<economy::TimeAddEntry>> _timeAddEntries;
};

} // namespace quayvale::cargo
