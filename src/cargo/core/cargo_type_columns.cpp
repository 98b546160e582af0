#include "cargo/core/cargo_type_columns.h"

#include "cargo/core/cargo.h"
#include "cargo/core/cargo_view_configuration_provider.h"
#include "state/config/columns.h"

namespace quayvale::cargo {

void ReadCargoTypes(state::Columns& columns, std::string_view key, std::vector<std::string>& types, CargoKind kind) {
    std::vector<std::string> listed;
    std::vector<std::string> ofKind;
    const std::string_view prefix = kind == CargoKind::Crate ? "Crate" : "Container";
    if (const std::vector<CargoGroupConfiguration>* groups = FindCargoGroups()) {
        for (const CargoGroupConfiguration& group : *groups) {
            listed.push_back(group.Type);
            if (group.Type.starts_with(prefix) && group.Type != UnassignedContainerType) {
                ofKind.push_back(group.Type);
            }
        }
    }
    columns.Names(key, types, listed, ofKind);
}

} // namespace quayvale::cargo
