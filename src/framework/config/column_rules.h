#pragma once

#include <limits>

namespace quayvale::inline framework {

enum class Order { Any, Increasing, Decreasing };

/// What a column may hold: `{.clampMin = 0, .clampMax = 1}`, `{.maxRows = 5, .order = Order::Increasing}`.
/// A value that breaks a rule is corrected and reported, so that a faulty sheet never stops the game.
template <class Number>
struct ColumnRules {
    /// A value beyond these is held back to them, and reported: it means something, but goes too far.
    Number clampMin = std::numeric_limits<Number>::lowest();
    Number clampMax = std::numeric_limits<Number>::max();
    /// Rows beyond these are dropped.
    int maxRows = std::numeric_limits<int>::max();
    /// A row that breaks the order takes the value of the row above it. Equal rows are in order.
    Order order = Order::Any;
    /// The values that mean something here: a time is never negative, a width is more than nothing, an index points
    /// at something. A cell beyond them says no more than an unreadable word does, and is mended as that is, where
    /// `clampMin` and `clampMax` only hold back a value that goes too far. A value that is only large means what it
    /// says.
    Number meaningfulMin = std::numeric_limits<Number>::lowest();
    Number meaningfulMax = std::numeric_limits<Number>::max();
    /// Whether `meaningfulMin` or `meaningfulMax` itself means nothing, as a width of 0 does.
    bool isMeaningfulMinExcluded = false;
    bool isMeaningfulMaxExcluded = false;

    /// Not-a-number becomes `clampMin`.
    Number Clamp(Number value) const {
        if (value >= clampMin && value <= clampMax) {
            return value;
        }
        return value > clampMax ? clampMax : clampMin;
    }

    bool BreaksOrder(Number previous, Number value) const {
        return (order == Order::Increasing && value < previous) || (order == Order::Decreasing && value > previous);
    }

    /// Not-a-number is clamped, as it always was, rather than mended.
    bool Means(Number value) const {
        return !(value < meaningfulMin || value > meaningfulMax ||
                 (isMeaningfulMinExcluded && value == meaningfulMin) ||
                 (isMeaningfulMaxExcluded && value == meaningfulMax));
    }
};

/// A time, a count or an index: 0 means something (no wait, nothing, the first), less than 0 nothing.
template <class Number>
inline constexpr ColumnRules<Number> NotNegative{.meaningfulMin = 0};
/// A size or a speed, which has to be more than nothing for anything to be seen or to move.
template <class Number>
inline constexpr ColumnRules<Number> AboveZero{.meaningfulMin = 0, .isMeaningfulMinExcluded = true};

} // namespace quayvale::inline framework
