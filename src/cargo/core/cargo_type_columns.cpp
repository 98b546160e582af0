#include "cargo/core/cargo_type_columns.h"

#include "cargo/core/cargo.h"
#include "cargo/core/cargo_view_configuration_provider.h"
#include "state/config/columns.h"

namespace quayvale::cargo {

// A listed type of the other kind, or the unassigned container that no company takes, is as unknown to a column as a
// typo: a truck never brings containers, and trains are never loaded with crates.
std::vector<std::string> CargoTypesOfKind(CargoKind kind) {
    std::vector<std::string> ofKind;
    const std::string_view prefix = kind == CargoKind::Crate ? "Crate" : "Container";
    if (const std::vector<CargoGroupConfiguration>* groups = FindCargoGroups()) {
        for (const CargoGroupConfiguration& group : *groups) {
            if (group.Type.starts_with(prefix) && group.Type != UnassignedContainerType) {
                ofKind.push_back(group.Type);
            }
        }
    }
    return ofKind;
}

void ReadCargoTypes(state::Columns& columns, std::string_view key, std::vector<std::string>& types, CargoKind kind) {
    const std::vector<std::string> ofKind = CargoTypesOfKind(kind);
    columns.Names(key, types, ofKind, ofKind);
}

void ReadCargoTypes(state::Columns& columns, std::string_view key, std::vector<std::optional<std::string>>& types,
                    CargoKind kind) {
    const std::vector<std::string> ofKind = CargoTypesOfKind(kind);
    columns.Names(key, types, ofKind, ofKind);
}

} // namespace quayvale::cargo
