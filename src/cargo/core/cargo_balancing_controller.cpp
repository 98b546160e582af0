/*
 * Picks the cargo type to add next so that supply and demand even out. GenerateBalancedType reads
 * both counts afresh through the getters, so Initialize must come first; it then swaps their roles
 * for the consuming side. GetTypesSubset prefers the types in greatest shortage and falls back to
 * the scarcest ones.
 */
#include "cargo/core/cargo_balancing_controller.h"

#include "engine/core/random.h"

#include <algorithm>

namespace quayvale::cargo {

void CargoBalancingController::Initialize(std::vector<std::string> acceptableTypes, CountGetter getSupplierTypes,
                                          CountGetter getConsumingTypes) {
    _acceptableTypes = std::move(acceptableTypes);
    _getSupplierTypes = std::move(getSupplierTypes);
    _getConsumingTypes = std::move(getConsumingTypes);
}

std::string CargoBalancingController::GenerateBalancedType(bool isForSupplier) const {
    const CargoCounts supply = _getSupplierTypes();
    const CargoCounts demand = _getConsumingTypes();
    return Random::Shared().Pick(isForSupplier ? GetTypesSubset(supply, demand) : GetTypesSubset(demand, supply));
}

std::vector<std::string> CargoBalancingController::GetTypesSubset(CargoCounts supplier,
                                                                  const CargoCounts& consumer) const {
    // With supply A 2, B 0 and demand A 3, B 4 the lacks are A 1 and B 4, so B alone is returned;
    // equal greatest lacks all stay in the running.
    const CargoCounts lack = GetDeltaInSubsets(supplier, consumer);
    if (std::ranges::any_of(lack, [](const CargoCounts::Entry& entry) { return entry.second > 0; })) {
        return lack.TypesWithMost();
    }
    // A type of which there is none at all must be in the running too.
    for (const std::string& type : _acceptableTypes) {
        supplier[type] += 0;
    }
    return supplier.TypesWithFewest();
}

CargoCounts CargoBalancingController::GetDeltaInSubsets(const CargoCounts& supplier,
                                                        const CargoCounts& consumer) const {
    CargoCounts deltas;
    for (const std::string& type : _acceptableTypes) {
        // Negative where there is a surplus, which the caller does not count as a lack.
        deltas[type] = consumer.CountOf(type) - supplier.CountOf(type);
    }
    return deltas;
}

} // namespace quayvale::cargo
