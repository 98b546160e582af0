/*
 * Writes moments and durations as text and reads them back. Both parsers run one `Scanner` from
 * the front of the text to its end, so the order of its calls is the grammar that they accept. A
 * mistake does not stop the scan: it is remembered, and `IsComplete` decides once at the end
 * whether the values count. The formatters print layouts that these parsers read again, though a
 * timestamp loses what is smaller than a second.
 */
#include "state/profile/time_texts.h"

#include "engine/core/math.h"
#include "engine/core/text.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace quayvale::state {

namespace {

constexpr std::size_t FractionDigits = 7;
// Up to this many days the product with `TicksPerDay` still fits into `Ticks`. Only adding the
// clock can go beyond it.
constexpr int MostDays = static_cast<int>(std::numeric_limits<Ticks>::max() / TicksPerDay);

/// Takes a text apart from its front. After any mistake it is no longer complete.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(Trim(text)) {}

    bool Skip(char character) {
        const bool isThere = _rest.starts_with(character);
        _rest.remove_prefix(isThere ? 1 : 0);
        return isThere;
    }

    void Expect(char character) { _hasFailed |= !Skip(character); }

    /// Whichever of the characters comes first, or 0 after a mistake.
    char SkipAny(std::string_view characters) {
        const char next = _rest.empty() ? '\0' : _rest.front();
        Require(next != '\0' && characters.find(next) != std::string_view::npos);
        // After a mistake, even an earlier one, nothing is consumed and the caller gets 0.
        _rest.remove_prefix(_hasFailed ? 0 : 1);
        return _hasFailed ? '\0' : next;
    }

    bool SkipWord(std::string_view word) {
        const bool isThere = _rest.starts_with(word);
        _rest.remove_prefix(isThere ? word.size() : 0);
        return isThere;
    }

    void Require(bool condition) { _hasFailed |= !condition; }

    std::string_view Digits() {
        const std::string_view digits = _rest.substr(0, _rest.find_first_not_of("0123456789"));
        _rest.remove_prefix(digits.size());
        _hasFailed |= digits.empty();
        return digits;
    }

    int Number(int highest) {
        const std::optional<std::int64_t> number = ParseInteger(Digits());
        _hasFailed |= !number || *number > highest;
        // The check also covers a number that could not be parsed, so the empty optional is never
        // read.
        return _hasFailed ? 0 : static_cast<int>(*number);
    }

    int NumberBefore(char separator, int highest) {
        const int number = Number(highest);
        Expect(separator);
        return number;
    }

    Ticks HoursAndMinutes() {
        // Read in a statement of its own, because C++ does not fix which operand of the sum below
        // is evaluated first.
        const int hours = NumberBefore(':', 23);
        return hours * TicksPerHour + Number(59) * TicksPerMinute;
    }

    Ticks Fraction() {
        // The digits count ticks once they are padded to seven: "5" becomes "5000000", half a
        // second. Longer fractions are refused before `resize` would cut them.
        std::string digits(Digits());
        _hasFailed |= digits.size() > FractionDigits;
        digits.resize(FractionDigits, '0');
        return ParseInteger(digits).value_or(0);
    }

    bool IsComplete() const { return !_hasFailed && _rest.empty(); }

private:
    std::string_view _rest;
    bool _hasFailed = false;
};

} // namespace

std::string FormatTimestamp(Ticks utc) {
    const CalendarTime time = CalendarTime::Of(utc);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02} +00:00", time.month, time.day, time.year, time.hour,
                       time.minute, time.second);
}

std::optional<Ticks> ParseTimestamp(std::string_view text) {
    // The date as devices write it: month first with slashes, as this game does; day first with dots or dashes, or
    // with slashes where the first number cannot be a month; or the year first.
    Scanner scanner(text);
    // Kept as text, because its length tells a year from a day or month.
    const std::string_view first = scanner.Digits();
    scanner.Require(first.size() <= 4);
    const char separator = scanner.SkipAny("/.-");
    // The separator must repeat, so "31.12/2026" is refused. The limits of 31 and 9999 suit
    // whichever part of the date each number turns out to be.
    const int second = scanner.NumberBefore(separator, 31);
    const int third = scanner.NumberBefore(' ', 9999);
    const int leading = static_cast<int>(ParseInteger(first).value_or(0));
    CalendarTime time;
    // "2026-12-31" starts with its year. "03/04/2026" is the 4th of March, while "13/04/2026" and
    // "13.04.2026" are both the 13th of April.
    if (first.size() == 4) {
        time = {.year = leading, .month = second, .day = third};
    } else if (separator != '/' || leading > 12) {
        time = {.year = third, .month = second, .day = leading};
    } else {
        time = {.year = third, .month = leading, .day = second};
    }
    time.hour = scanner.NumberBefore(':', 23);
    time.minute = scanner.NumberBefore(':', 59);
    time.second = scanner.NumberBefore(' ', 59);
    // A twelve-hour clock.
    for (const auto& [half, hours] : {std::pair{"AM ", 0}, {"PM ", 12}}) {
        if (scanner.SkipWord(half)) {
            scanner.Require(time.hour >= 1 && time.hour <= 12);
            // 12 AM becomes 0, 12 PM stays 12 and 11 PM becomes 23.
            time.hour = time.hour % 12 + hours;
        }
    }
    const bool isBehindUtc = scanner.Skip('-');
    if (!isBehindUtc) {
        scanner.Expect('+');
    }
    const Ticks offset = scanner.HoursAndMinutes();

    const std::optional<Ticks> local = time.ToTicks();
    if (!scanner.IsComplete() || !local) {
        return std::nullopt;
    }
    // A positive offset is ahead of UTC and comes off: 14:00 +02:00 is 12:00 in UTC.
    return isBehindUtc ? *local + offset : *local - offset;
}

std::string FormatTimeSpan(Ticks duration) {
    // Written by hand: a save writes several for each crane.
    const DurationParts parts = DurationParts::Of(duration);
    // The remainder has the sign of the duration, which is written separately.
    const Ticks fraction = std::abs(duration % TicksPerSecond);
    std::array<char, 40> room{};
    char* end = room.data();
    const auto append = [&](Ticks number, int leastDigits) {
        char* const start = end;
        end = std::to_chars(end, room.data() + room.size(), number).ptr;
        const auto digits = static_cast<int>(end - start);
        if (digits < leastDigits) {
            // Moves the digits to the right and fills the gap with zeros: 3 with two digits
            // becomes "03", and a fraction of 500 becomes "0000500".
            std::move_backward(start, end, end + (leastDigits - digits));
            std::fill_n(start, leastDigits - digits, '0');
            end += leastDigits - digits;
        }
    };
    // The sign comes from the whole duration, since every part is printed without its own. Half a
    // second below zero gives "-00:00:00.5000000".
    if (duration < 0) {
        *end++ = '-';
    }
    if (parts.days != 0) {
        append(std::abs(parts.days), 1);
        *end++ = '.';
    }
    append(std::abs(parts.hours), 2);
    *end++ = ':';
    append(std::abs(parts.minutes), 2);
    *end++ = ':';
    append(std::abs(parts.seconds), 2);
    if (fraction != 0) {
        *end++ = '.';
        append(fraction, static_cast<int>(FractionDigits));
    }
    return {room.data(), end};
}

std::optional<Ticks> ParseTimeSpan(std::string_view text) {
    Scanner scanner(text);
    const bool isNegative = scanner.Skip('-');
    const bool hasClock = Contains(text, ":");
    Ticks days = 0;
    if (!hasClock) {
        days = scanner.Number(MostDays);
    } else if (text.find('.') < text.find(':')) {
        // A dot before the first colon ends the days, as in "1.02:03:04". In "02:03:04.5" the dot
        // comes later and belongs to the fraction.
        days = scanner.NumberBefore('.', MostDays);
    }

    Ticks clock = hasClock ? scanner.HoursAndMinutes() : 0;
    if (scanner.Skip(':')) {
        clock += scanner.Number(59) * TicksPerSecond;
        clock += scanner.Skip('.') ? scanner.Fraction() : 0;
    }
    if (!scanner.IsComplete()) {
        return std::nullopt;
    }
    // The highest number of days with a late clock can exceed the range, and is then held at its
    // end instead of overflowing.
    const Ticks duration = SaturatingAdd(days * TicksPerDay, clock);
    return isNegative ? -duration : duration;
}

} // namespace quayvale::state
