/*
 * Shortens an amount to at most one decimal and a suffix, rounding halves away from zero. The
 * length of the written number, minus sign included, picks the suffix, and the digits are then
 * worked out in unsigned integers, free of floating-point error.
 */
#include "state/offers/price_formatter.h"

#include <array>
#include <charconv>
#include <limits>

namespace quayvale::state {

namespace {

constexpr std::size_t CharactersPerSuffix = 6;
constexpr std::array Suffixes{"", "k", "M", "G"};
constexpr std::array<std::uint64_t, Suffixes.size()> Divisors{1, 1'000, 1'000'000, 1'000'000'000};

} // namespace

std::string ShortFormNotationPriceFormatter::Format(std::int64_t value, int /*significantDigits*/) const {
    std::array<char, std::numeric_limits<std::int64_t>::digits10 + 2> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    const auto length = static_cast<std::size_t>(written - digits.data());
    // The sign counts: 123456 has 6 characters and step 0, but -123456 has 7, so step 1 and
    // "-123.5k". The longest value has 20 characters, which gives step 3, the last suffix.
    const std::size_t step = (length - 1) / CharactersPerSuffix;
    if (step == 0) {
        return {digits.data(), length};
    }

    const auto bits = static_cast<std::uint64_t>(value);
    // Negated as unsigned, because the lowest std::int64_t has no positive counterpart.
    const std::uint64_t magnitude = value < 0 ? 0 - bits : bits;
    const std::uint64_t tenth = Divisors[step] / 10;
    // Adding half a tenth rounds: 1234567 gives (1234567 + 50) / 100 = 12346 tenths, shown as
    // 1234.6.
    const std::uint64_t tenths = (magnitude + tenth / 2) / tenth;
    char* end = digits.data();
    if (value < 0) {
        *end++ = '-';
    }
    end = std::to_chars(end, digits.data() + digits.size(), tenths / 10).ptr;
    std::string shown(digits.data(), end);
    if (tenths % 10 != 0) {
        shown += _culture.decimalMark;
        shown += static_cast<char>('0' + tenths % 10);
    }
    shown += Suffixes[step];
    return shown;
}

} // namespace quayvale::state
