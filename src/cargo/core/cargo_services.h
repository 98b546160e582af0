#pragma once

#include "cargo/core/cargo_counts.h"
#include "cargo/core/cargo_fwd.h"

#include <functional>
#include <memory>

namespace quayvale::cargo {

/// A location's cargo factory. Every piece is created here, and gets its view as it is.
class ICargoController {
public:
    virtual ~ICargoController() = default;

    /// The live cargo, in order of creation.
    virtual CargoList Models() const = 0;
    /// Creates one of the types that have the lowest count.
    virtual CargoPtr CreateCargoBalanced(const CargoCounts& counts, bool canCreateSpecial) = 0;
    virtual CargoPtr CreateCargoModel(const std::string& cargoType, bool canCreateSpecial) = 0;
    virtual CargoPtr ChangeCargoTypeTo(const CargoPtr& cargo, const std::string& newType) = 0;
    virtual CargoPtr MarkCargoAsUnSpecial(const CargoPtr& cargo) = 0;
};

struct CargoConfiguration;

/// A segment's way to the location's cargo factory: what it creates carries the segment's bonus for a delivery by hand.
/// Both must outlive it.
std::unique_ptr<ICargoController> WithManualDeliveryBonus(ICargoController& cargoController,
                                                          const CargoConfiguration& configuration);

/// Chooses cargo types so that a supply follows a demand. Every injection gets its own.
class ICargoBalancingController {
public:
    using CountGetter = std::function<CargoCounts()>;

    virtual ~ICargoBalancingController() = default;

    virtual void Initialize(std::vector<std::string> acceptableTypes, CountGetter getSupplierTypes,
                            CountGetter getConsumingTypes) = 0;
    /// One of `GetTypesSubset`, at random. Supply and demand swap roles unless it is for the supplier.
    virtual std::string GenerateBalancedType(bool isForSupplier) const = 0;
    /// The types most lacking or, if none is lacking, the types least supplied.
    virtual std::vector<std::string> GetTypesSubset(CargoCounts supplier, const CargoCounts& consumer) const = 0;
    /// Demand minus supply for each acceptable type.
    virtual CargoCounts GetDeltaInSubsets(const CargoCounts& supplier, const CargoCounts& consumer) const = 0;
};

/// Finds the view of a piece of cargo without searching, so it may be asked every frame.
class ICargoViewLookup {
public:
    virtual ~ICargoViewLookup() = default;

    /// None once the cargo has been destroyed.
    virtual CargoView* FindView(const CargoPtr& cargo) const = 0;
};

} // namespace quayvale::cargo
