#pragma once

#include "engine/binding/binding_function.h"

#include <vector>

namespace quayvale::inline engine {

/// A binding, or a part of one, as a tree.
struct BindingTerm {
    // clang-format off
    enum class Kind {
        Constant, Name, Member, Index, Call, Join, Choice, Not, And, Or,
        Equal, Unequal, Less, LessOrEqual, Greater, GreaterOrEqual, Add, Subtract, Multiply, Divide, Remainder,
    };
    // clang-format on

    Kind kind = Kind::Constant;
    std::vector<BindingTerm> operands;
    /// Of a `Name` or a `Member`.
    std::string name;
    Value constant;
    BindingFunction::Body function = nullptr;
};

bool IsBindingText(std::string_view text);

// Both throw `std::invalid_argument` for a mistake.

/// Reads "{A + 1}", "Level {A}", "@Key" or a plain text.
BindingTerm ParseBinding(std::string_view text);
/// Reads "Close" or "Select(2)" into a `Call` without a function: the operation's path, then its argument if any.
BindingTerm ParseOperation(std::string_view text);

} // namespace quayvale::inline engine
