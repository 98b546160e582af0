#pragma once

#include "cargo/drones/drone_signals.h"

namespace quayvale::state {
class ITransactionController;
}

namespace quayvale::economy {
struct ICompanyConfigurationCollection;
}

namespace quayvale::cargo {

struct IDroneInventoryConfiguration;

/// What a kind of drone does after a scan has been paid. Each segment's drone has instances of its own.
class IDroneAbility {
public:
    virtual ~IDroneAbility() = default;
    virtual void OnScan(const IDroneModel& drone, const CargoPtr& cargo) = 0;
};

/// An ability that lies wholly in the speeds and rewards of the segment's sheet.
class DroneAbilityConfigBased final : public IDroneAbility {
public:
    void OnScan(const IDroneModel& /*drone*/, const CargoPtr& /*cargo*/) override {}
};

/// Reserved for drones that speed up cranes or trucks. It has no effect, and no shipped drone has it.
using DroneAbilityEntitySpeedUp = DroneAbilityConfigBased;

/// A find on some scans: the catalogue's first parameter is its amount and the second its chance in percent.
/// Bad luck is limited: after twice the expected number of misses, the next scan finds something.
class DroneChanceAbility : public IDroneAbility, public Injectable {
public:
    void OnScan(const IDroneModel& drone, const CargoPtr& cargo) final;

private:
    /// Empty if there is nothing to be found.
    virtual std::string DrawCurrencyCode() const = 0;

    Inject<const IDroneInventoryConfiguration> _catalogue{this};
    Inject<state::ITransactionController> _transactions{this};
    Inject<DroneScanRewardedSignal> _scanRewarded{this};

    int _failsInARow = 0;
};

/// Finds gems.
class DroneAbilityToolsChance final : public DroneChanceAbility {
    std::string DrawCurrencyCode() const override { return std::string(state::HardCurrencyCode); }
};

/// Finds reputation with any one company.
class DroneAbilityReputationChance final : public DroneChanceAbility {
    std::string DrawCurrencyCode() const override;

    Inject<const economy::ICompanyConfigurationCollection> _companies{this};
};

} // namespace quayvale::cargo
