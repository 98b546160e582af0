#pragma once

#include <memory>
#include <vector>

namespace quayvale::state {
enum class DragType;
} // namespace quayvale::state

namespace quayvale::cargo {

class CargoView;
class ICargoHolder;
class ICargoModel;
class ICargoReceiver;

/// Cargo is shared, since rewards, jobs and scans may refer to a piece after it has been destroyed.
using CargoPtr = std::shared_ptr<ICargoModel>;
using CargoList = std::vector<CargoPtr>;

} // namespace quayvale::cargo
