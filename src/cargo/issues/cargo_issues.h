#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"

#include <span>

namespace quayvale::cargo {

/// The bottlenecks that the player is warned of.
BOOST_DEFINE_ENUM_CLASS(CargoIssueReason, CargoStorage, CargoTransferConveyor, TrainCargoProvider, CraneIdle)

/// Keeps the bottlenecks that have lasted long enough to be worth a warning.
class ICargoIssueController {
public:
    virtual ~ICargoIssueController() = default;

    /// A reason is listed once for each report that has not been withdrawn.
    virtual std::span<const CargoIssueReason> ActiveIssues() const = 0;
    virtual void Update(float deltaTime) = 0;
};

/// Reports the bottlenecks that nothing reports of itself.
class ICargoIssueObserverController {
public:
    virtual ~ICargoIssueObserverController() = default;

    virtual void Update(float deltaTime) = 0;
};

/// Something on the playfield over which a warning can float. It registers itself in the view registry.
class IIssuableView {
public:
    virtual ~IIssuableView() = default;

    virtual bool IsWarningShown() const = 0;
    virtual CargoIssueReason IssueReason() const = 0;
    virtual Vec3 WarningWorldPosition() const = 0;
};

} // namespace quayvale::cargo
