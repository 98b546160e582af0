#pragma once

#include "engine/core/log.h"

#include <algorithm>
#include <optional>
#include <vector>

// A blank cell ends a column, so a sheet may arrive with some columns shorter than the others.

namespace quayvale::economy {

/// Cuts columns that describe the same things to the rows that all of them reach, and reports any that it drops.
template <class... Cells>
void KeepCompleteRows(std::string_view sheet, std::vector<Cells>&... columns) {
    const auto [shortest, longest] = std::minmax({columns.size()...});
    if (shortest != longest) {
        Log::Error("{}: Only the first {} of {} rows are complete. The others are skipped.", sheet, shortest, longest);
    }
    (columns.resize(shortest), ...);
}

template <class Cell>
std::optional<Cell> CellAt(const std::vector<Cell>& column, int row) {
    return row >= 0 && row < std::ssize(column) ? std::optional(column[row]) : std::nullopt;
}

} // namespace quayvale::economy
