#include "state/offers/price_formatter.h"

#include <fmt/format.h>

namespace quayvale::state {

namespace {

constexpr std::size_t CharactersPerSuffix = 6;
constexpr std::array Suffixes{"", "k", "M", "G"};
constexpr std::array<std::uint64_t, Suffixes.size()> Divisors{1, 1'000, 1'000'000, 1'000'000'000};

} // namespace

std::string ShortFormNotationPriceFormatter::Format(std::int64_t value, int /*significantDigits*/) const {
    std::string inFull = std::to_string(value);
    const std::size_t step = (inFull.size() - 1) / CharactersPerSuffix;
    if (step == 0) {
        return inFull;
    }

    const auto bits = static_cast<std::uint64_t>(value);
    const std::uint64_t magnitude = value < 0 ? 0 - bits : bits;
    const std::uint64_t tenth = Divisors[step] / 10;
    const std::uint64_t tenths = (magnitude + tenth / 2) / tenth;
    const std::string fraction = tenths % 10 != 0 ? fmt::format("{}{}", _culture.decimalMark, tenths % 10) : "";
    return fmt::format("{}{}{}{}", value < 0 ? "-" : "", tenths / 10, fraction, Suffixes[step]);
}

} // namespace quayvale::state
