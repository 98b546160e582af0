#pragma once

#include "cargo/cranes/crane_job.h"
#include "framework/mvc/inject.h"

#include <optional>
#include <span>

namespace quayvale::cargo {

class ICargoViewLookup;

/// A rule by which a crane chooses its next job. None of them takes what another crane or the player has.
class CraneTargeting : public Injectable {
public:
    virtual std::optional<CraneTarget> TryFindCargoTarget(std::span<const CraneData> cranes, CargoList candidates,
                                                          std::span<ICargoReceiver* const> receivers) const = 0;

protected:
    bool IsFree(const CargoPtr& cargo, std::span<const CraneData> cranes) const;

private:
    Inject<ICargoViewLookup> _cargoViews{this};
};

/// The first piece that some receiver takes. Special cargo comes last, to leave the player time for it.
class DefaultCraneTargeting final : public CraneTargeting {
public:
    std::optional<CraneTarget> TryFindCargoTarget(std::span<const CraneData> cranes, CargoList candidates,
                                                  std::span<ICargoReceiver* const> receivers) const override;
};

/// The first receiver that takes some piece, so that one platform's recipe is finished before the next is begun.
class LogisticsBoxCraneTargeting final : public CraneTargeting {
public:
    std::optional<CraneTarget> TryFindCargoTarget(std::span<const CraneData> cranes, CargoList candidates,
                                                  std::span<ICargoReceiver* const> receivers) const override;
};

} // namespace quayvale::cargo
