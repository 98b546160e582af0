#include "cargo/core/cargo_type_columns.h"

#include "cargo/core/cargo.h"
#include "cargo/core/cargo_view_configuration_provider.h"
#include "state/config/columns.h"

namespace quayvale::cargo {

namespace {

/// The types that the cargo groups list, and those of them that are of the kind.
struct KnownTypes {
    std::vector<std::string> listed;
    std::vector<std::string> ofKind;
};

KnownTypes FindKnownTypes(CargoKind kind) {
    KnownTypes known;
    const std::string_view prefix = kind == CargoKind::Crate ? "Crate" : "Container";
    if (const std::vector<CargoGroupConfiguration>* groups = FindCargoGroups()) {
        for (const CargoGroupConfiguration& group : *groups) {
            known.listed.push_back(group.Type);
            if (group.Type.starts_with(prefix) && group.Type != UnassignedContainerType) {
                known.ofKind.push_back(group.Type);
            }
        }
    }
    return known;
}

} // namespace

void ReadCargoTypes(state::Columns& columns, std::string_view key, std::vector<std::string>& types, CargoKind kind) {
    const KnownTypes known = FindKnownTypes(kind);
    columns.Names(key, types, known.listed, known.ofKind);
}

void ReadCargoTypes(state::Columns& columns, std::string_view key, std::vector<std::optional<std::string>>& types,
                    CargoKind kind) {
    const KnownTypes known = FindKnownTypes(kind);
    columns.Names(key, types, known.listed, known.ofKind);
}

} // namespace quayvale::cargo
