#pragma once

#include <algorithm>
#include <vector>

namespace quayvale::state {

/// One row of a column. A column that is too short goes on with its last row, and an empty one has only blank rows.
template <class T>
const T& RowOrLast(const std::vector<T>& column, int row) {
    static const T blank{};
    return column.empty() ? blank : column[std::clamp(row, 0, static_cast<int>(column.size()) - 1)];
}

} // namespace quayvale::state
