/*
 * Presents a crane to the upgrade screen as a card of stats, an upgrade offer and rows that sell
 * operating time. Most answers are read from the crane when asked for; the rows are built once,
 * and just their offers are refreshed when the crane reports a purchase.
 */
#include "cargo/cranes/crane_upgradable_entity.h"

#include "cargo/cranes/crane_model.h"
#include "economy/upgrades/time_add_entry.h"

namespace quayvale::cargo {
namespace {

// Two stats per crane, chosen by type. A container crane does not travel on a rail, so its gain
// multiplier stands in for body speed; a box crane shows its reward in place of arm speed. A
// default crane shows both speeds.
void AddStats(MachineUpgrades& upgrades, const CraneConfiguration& sheet) {
    if (sheet.CraneType == CraneType::LogisticsContainerCrane) {
        upgrades.AddStat("Multiplier", sheet.CraneIdleGainMultiplier);
    } else {
        upgrades.AddStat("Speed", sheet.CraneBodyMoveSpeed);
    }
    if (sheet.CraneType == CraneType::LogisticsBoxCrane) {
        upgrades.AddStat("Reward", sheet.CraneIdleGains);
    } else {
        upgrades.AddStat("CraneArm", sheet.CraneArrowMoveSpeed);
    }
}

/// The duration in the largest unit of which it has a whole one, and that unit's text key.
std::pair<int, std::string> InLargestUnit(Ticks duration) {
    // Smaller units are dropped, not rounded: 90 minutes read as 1 hour. A duration of zero falls
    // through to 0 seconds.
    const DurationParts parts = DurationParts::Of(duration);
    if (parts.days > 0) {
        return {parts.days, "UI_Days_Short"};
    }
    if (parts.hours > 0) {
        return {parts.hours, "UI_Hours_Short"};
    }
    if (parts.minutes > 0) {
        return {parts.minutes, "UI_Minutes_Short"};
    }
    return {parts.seconds, "UI_Seconds_Short"};
}

std::shared_ptr<economy::TimeAddEntry> MakeRow(const CraneTimeAddEntry& entry) {
    const auto [amount, unit] = InLargestUnit(entry.OneDuration);
    auto row = std::make_shared<economy::TimeAddEntry>();
    row->TimeAddedValue = amount;
    row->TimeAddedDesignationTag = unit;
    row->CostAmount = Saturate<int>(static_cast<double>(entry.EntryPrice.Value));
    row->SetCostType(entry.EntryType);
    return row;
}

} // namespace

// The crane is still in its own constructor here, but has already filled its entries and offers.
// The rows must exist before the first refresh, which walks them.
CraneUpgradableEntity::CraneUpgradableEntity(CraneModel& crane, MachineUpgrades& upgrades)
    : _crane(crane), _upgrades(upgrades) {
    AddStats(upgrades, crane.Configuration());
    std::ranges::transform(crane.CraneTimeAddEntries(), std::back_inserter(_timeAddEntries), MakeRow);
    crane.TimeAddOffersChanged().Subscribe(this, &CraneUpgradableEntity::UpdateTimeAddOffers);
    UpdateTimeAddOffers();
}

std::shared_ptr<state::IOffer> CraneUpgradableEntity::UpgradeOffer() const {
    return _crane.CurrentOffer();
}

std::span<const playfield::UpdateItemParam> CraneUpgradableEntity::UpgradeProperties() const {
    return _upgrades.Stats();
}

const playfield::EntityLevelModel& CraneUpgradableEntity::LevelModel() const {
    return _upgrades.LevelModel();
}

bool CraneUpgradableEntity::IsUnlocked() const {
    return _crane.IsUnlock();
}

bool CraneUpgradableEntity::IsUsingRemainingTime() const {
    return _crane.CraneType() == CraneType::LogisticsBoxCrane;
}

Ticks CraneUpgradableEntity::CurrentRemainingTime() const {
    return _crane.AllActivationTimeLeft();
}

Ticks CraneUpgradableEntity::MaxRemainingTime() const {
    return _crane.MaxActivationTime();
}

void CraneUpgradableEntity::UpdateTimeAddOffers() {
    for (std::size_t row = 0; row < _timeAddEntries.size(); ++row) {
        // Row, entry and offer share one index. The offer is replaced after each purchase, so a
        // row that kept the old one would hold an offer that is no longer actual.
        _timeAddEntries[row]->TimeAddOffer = _crane.TimeAddOffers()[row];
    }
}

} // namespace quayvale::cargo
