#pragma once

#include <algorithm>
#include <optional>
#include <vector>

// A blank cell ends a list, so a sheet may arrive with some lists shorter than the others. A table, whose rows each
// describe one thing, is read as columns of `std::optional` instead, in which a row may lack a value.

namespace quayvale::state {

/// One row of a column. A column that is too short goes on with its last row, and an empty one has only blank rows.
template <class T>
const T& RowOrLast(const std::vector<T>& column, int row) {
    static const T blank{};
    return column.empty() ? blank : column[std::clamp(row, 0, static_cast<int>(column.size()) - 1)];
}

template <class Cell>
std::optional<Cell> CellAt(const std::vector<Cell>& column, int row) {
    return row >= 0 && row < std::ssize(column) ? std::optional(column[row]) : std::nullopt;
}

template <class Cell>
std::optional<Cell> CellAt(const std::vector<std::optional<Cell>>& column, int row) {
    return row >= 0 && row < std::ssize(column) ? column[row] : std::nullopt;
}

/// As many as the longest column has.
template <class... Cells>
int RowCount(const std::vector<std::optional<Cells>>&... columns) {
    return static_cast<int>(std::max({columns.size()...}));
}

} // namespace quayvale::state
