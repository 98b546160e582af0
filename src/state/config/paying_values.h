#pragma once

#include "state/config/columns.h"

namespace quayvale::state {

/// A value that an offer pays by, if it can pay: there, read from a sheet rather than guessed for a cell that could not
/// be read, and above `least`. Otherwise the cell is reported, with what becomes of the offer.
template <class Number>
std::optional<Number> PayingValue(const Columns& columns, std::string_view key, int row, std::optional<Number> value,
                                  double least, std::string_view instead) {
    if (value && *value > least && !columns.IsGuessed(key, row)) {
        return value;
    }
    columns.ReportCell(key, row, instead);
    return std::nullopt;
}

/// The same for the first value of a list, which is the only one that most offers read.
template <class Number>
std::optional<Number> FirstPayingValue(const Columns& columns, std::string_view key, const std::vector<Number>& values,
                                       double least, std::string_view instead) {
    return PayingValue(columns, key, 0, values.empty() ? std::nullopt : std::optional(values.front()), least, instead);
}

} // namespace quayvale::state
