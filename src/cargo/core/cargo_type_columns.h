#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quayvale::state {
class Columns;
} // namespace quayvale::state

namespace quayvale::cargo {

/// Crates come on trucks and ships; containers are packed from them in the centre.
enum class CargoKind { Crate, Container };

/// The types of the kind that the cargo groups list, in their order; the unassigned container is none of them.
std::vector<std::string> CargoTypesOfKind(CargoKind kind);

/// Reads a sheet's column of cargo types. A type that the cargo groups do not list as one of the column's kind becomes
/// the type of that kind that the groups list in the same row, so that a typo costs one colour rather than the
/// location.
void ReadCargoTypes(state::Columns& columns, std::string_view key, std::vector<std::string>& types, CargoKind kind);
/// The same for a column of a table, in which a row may have no type.
void ReadCargoTypes(state::Columns& columns, std::string_view key, std::vector<std::optional<std::string>>& types,
                    CargoKind kind);

} // namespace quayvale::cargo
