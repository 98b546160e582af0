/*
 * Picks a crane's next job by trying pairs of cargo and receiver and returning the first that
 * fits, or nothing. A pair fits when the receiver accepts the cargo as an automatic transfer and
 * the cargo is free. The rules differ in which list leads: if the first receiver takes only B and
 * the second only A, candidates A and B give A to the second receiver by default, but B to the
 * first for a box crane.
 */
#include "cargo/cranes/crane_targeting.h"

#include "cargo/core/cargo.h"
#include "cargo/core/cargo_services.h"
#include "cargo/core/cargo_view.h"
#include "state/model/enumerations.h"

#include <algorithm>

namespace quayvale::cargo {

using state::DragType;

bool CraneTargeting::IsFree(const CargoPtr& cargo, std::span<const CraneData> cranes) const {
    // Cargo without a view counts as taken.
    const CargoView* view = _cargoViews->FindView(cargo);
    return view != nullptr && !view->IsDragged() && std::ranges::count(cranes, cargo, &CraneData::CargoModel) == 0;
}

std::optional<CraneTarget> DefaultCraneTargeting::TryFindCargoTarget(std::span<const CraneData> cranes,
                                                                     CargoList candidates,
                                                                     std::span<ICargoReceiver* const> receivers) const {
    // Stable, so each group keeps its order: special S, then a, then b becomes a, b, S.
    std::ranges::stable_partition(candidates, [](const CargoPtr& cargo) { return !cargo->IsSpecial(); });
    for (const CargoPtr& cargo : candidates) {
        for (ICargoReceiver* receiver : receivers) {
            if (receiver->CanReceiveCargo(cargo, DragType::Automatic) && IsFree(cargo, cranes)) {
                return CraneTarget{cargo, receiver};
            }
        }
    }
    return std::nullopt;
}

std::optional<CraneTarget>
LogisticsBoxCraneTargeting::TryFindCargoTarget(std::span<const CraneData> cranes, CargoList candidates,
                                               std::span<ICargoReceiver* const> receivers) const {
    for (ICargoReceiver* receiver : receivers) {
        for (const CargoPtr& cargo : candidates) {
            if (receiver->CanReceiveCargo(cargo, DragType::Automatic) && IsFree(cargo, cranes)) {
                return CraneTarget{cargo, receiver};
            }
        }
    }
    return std::nullopt;
}

} // namespace quayvale::cargo
