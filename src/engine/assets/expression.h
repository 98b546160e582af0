#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quayvale::inline engine {

/// Answers the value of a name in an expression, or nothing if there is no such name.
using NameLookup = std::function<const std::string*(std::string_view name)>;

/// Replaces each "${...}" in a text by its value; docs/templates.md has the language.
/// Throws `std::invalid_argument` for a mistake.
std::string SubstituteExpressions(std::string_view text, const NameLookup& lookup);

/// False for "false", "0" and the empty text.
bool IsTruthy(std::string_view text);

} // namespace quayvale::inline engine
