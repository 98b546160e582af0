/*
 * Keeps a list of type and count pairs, searched linearly, from which the scarcest or commonest
 * types are read.
 */
#include "cargo/core/cargo_counts.h"

#include <algorithm>

namespace quayvale::cargo {

int& CargoCounts::operator[](std::string_view type) {
    const auto entry = std::ranges::find(_entries, type, &Entry::first);
    // The reference points into the vector, so counting another new type may invalidate it.
    return entry != _entries.end() ? entry->second : _entries.emplace_back(type, 0).second;
}

int CargoCounts::CountOf(std::string_view type) const {
    const auto entry = std::ranges::find(_entries, type, &Entry::first);
    return entry != _entries.end() ? entry->second : 0;
}

std::vector<std::string> CargoCounts::TypesWithFewest() const {
    // Ties all come back: A 1, B 3, C 1 gives A and C. With no entries the result is empty.
    return TypesWith(empty() ? 0 : std::ranges::min_element(_entries, {}, &Entry::second)->second);
}

std::vector<std::string> CargoCounts::TypesWithMost() const {
    return TypesWith(empty() ? 0 : std::ranges::max_element(_entries, {}, &Entry::second)->second);
}

std::vector<std::string> CargoCounts::TypesWith(int count) const {
    std::vector<std::string> types;
    for (const auto& [type, typeCount] : _entries) {
        if (typeCount == count) {
            types.push_back(type);
        }
    }
    return types;
}

} // namespace quayvale::cargo
