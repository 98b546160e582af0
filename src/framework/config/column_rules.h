#pragma once

#include <limits>

namespace quayvale::inline framework {

enum class Order { Any, Increasing, Decreasing };

/// What a column may hold: `{.min = 0, .max = 1}`, `{.maxRows = 5, .order = Order::Increasing}`.
/// A value that breaks a rule is corrected and reported, so that a faulty sheet never stops the game.
template <class Number>
struct ColumnRules {
    Number min = std::numeric_limits<Number>::lowest();
    Number max = std::numeric_limits<Number>::max();
    /// Rows beyond these are dropped.
    int maxRows = std::numeric_limits<int>::max();
    /// A row that breaks the order takes the value of the row above it. Equal rows are in order.
    Order order = Order::Any;

    /// Not-a-number becomes the minimum.
    Number Clamp(Number value) const {
        if (value >= min && value <= max) {
            return value;
        }
        return value > max ? max : min;
    }

    bool BreaksOrder(Number previous, Number value) const {
        return (order == Order::Increasing && value < previous) || (order == Order::Decreasing && value > previous);
    }
};

} // namespace quayvale::inline framework
