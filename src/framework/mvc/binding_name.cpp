/*
 * Joins an enumeration's name and a number into one text, such as `Key(1)`, so equal numbers of
 * two enumerations differ.
 */
#include "framework/mvc/binding_name.h"

#include <fmt/format.h>

namespace quayvale::inline framework {

BindingName::BindingName(std::string_view enumeration, long long value)
    : _text(fmt::format("{}({})", enumeration, value)) {}

} // namespace quayvale::inline framework
