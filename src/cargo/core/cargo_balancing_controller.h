/*
 * Balances cargo types from either side: Initialize supplies the type list and the two count
 * getters, which GenerateBalancedType then calls on each draw.
 */
#pragma once

#include "cargo/core/cargo_services.h"

namespace quayvale::cargo {

/// Weighs what a station's belt holds against what its wagons still want.
class CargoBalancingController final : public ICargoBalancingController {
public:
    void Initialize(std::vector<std::string> acceptableTypes, CountGetter getSupplierTypes,
                    CountGetter getConsumingTypes) override;
    std::string GenerateBalancedType(bool isForSupplier) const override;
    // Takes the supplier counts by value because it adds missing types at 0 without touching the
    // caller's.
    std::vector<std::string> GetTypesSubset(CargoCounts supplier, const CargoCounts& consumer) const override;
    CargoCounts GetDeltaInSubsets(const CargoCounts& supplier, const CargoCounts& consumer) const override;

private:
    std::vector<std::string> _acceptableTypes;
    CountGetter _getSupplierTypes;
    CountGetter _getConsumingTypes;
};

} // namespace quayvale::cargo
