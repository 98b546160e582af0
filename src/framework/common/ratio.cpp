/*
 * Splits a text at its colons and reads two halves as plain integers: "1:20" gives 1 and 20, while
 * "1" and "1:2:3" fail.
 */
#include "framework/common/ratio.h"

#include "engine/core/text.h"
#include "framework/config/cell_numbers.h"

namespace quayvale::inline framework {

bool Ratio::TryParse(std::string_view text, Ratio& result) {
    // Set before any check, so that the failing returns below need not restore it.
    result = {1, 1};
    const std::vector<std::string_view> parts = Split(text, ':');
    if (parts.size() != 2) {
        return false;
    }
    const std::optional<int> first = ParsePlainInteger<int>(parts[0]);
    const std::optional<int> second = ParsePlainInteger<int>(parts[1]);
    if (!first || !second) {
        return false;
    }
    result = {*first, *second};
    return true;
}

} // namespace quayvale::inline framework
