#pragma once

#include "state/model/currency.h"

#include <algorithm>
#include <optional>
#include <span>

namespace quayvale::economy {

/// The amount of the entry with this code, if there is one.
inline std::optional<std::int64_t> FindAmount(std::span<const state::Currency> amounts, std::string_view code) {
    const auto found = std::ranges::find(amounts, code, &state::Currency::Code);
    return found != amounts.end() ? std::optional(found->Value) : std::nullopt;
}

inline std::int64_t SoftCurrencyAmong(std::span<const state::Currency> amounts) {
    return FindAmount(amounts, state::SoftCurrencyCode).value_or(0);
}

} // namespace quayvale::economy
