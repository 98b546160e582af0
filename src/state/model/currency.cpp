/*
 * Reads amounts of money from text and does arithmetic on them. The parser strips blanks, then
 * takes runs of digits and letters off the front of a shrinking view. The operators return a new
 * amount and leave their operands alone; sums and differences first check that both codes agree.
 */
#include "state/model/currency.h"

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace quayvale::state {

namespace {

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

bool IsLetter(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

std::string_view TakeRun(std::string_view& text, bool (*belongs)(char)) {
    const std::string_view run(text.begin(), std::ranges::find_if_not(text, belongs));
    text.remove_prefix(run.size());
    return run;
}

// Codes are compared exactly, so a default `Currency`, whose code is empty, cannot serve as the
// start of a sum in "SC".
void RequireSameCode(std::string_view operation, const Currency& left, const Currency& right) {
    if (left.Code != right.Code) {
        throw std::domain_error(
            fmt::format("Try {} currency with different currencyCode/ncurrency code: {}/nright code: {}", operation,
                        left.Code, right.Code));
    }
}

Currency WithValue(Currency currency, std::int64_t value) {
    currency.Value = value;
    return currency;
}

} // namespace

const Currency& Currency::FallbackCurrency() {
    return FallbackCurrencyArray().front();
}

const std::vector<Currency>& Currency::FallbackCurrencyArray() {
    static const std::vector<Currency> free{Currency(SoftCurrencyCode, 0)};
    return free;
}

bool Currency::TryParse(std::string_view text, Currency& result) {
    result = {};
    // Has to outlive `rest`, `digits` and `code`, which are views into it. Blanks inside a number
    // go too: "1 000 SC" reads as 1000.
    const std::string compact = ReplaceAll(text, " ", "");
    std::string_view rest = compact;
    std::string_view digits = TakeRun(rest, IsDigit);
    const std::string_view code = TakeRun(rest, IsLetter);
    // "SC100" has no leading digits, so they are taken after the code; "100SC" already has them.
    // Anything left over fails the parse: "1SC2" leaves "2", and "-5SC" leaves the whole text, as
    // a sign is neither digit nor letter.
    if (digits.empty()) {
        digits = TakeRun(rest, IsDigit);
    }
    if (compact.empty() || !rest.empty()) {
        return false;
    }

    const std::optional<std::int64_t> amount = ParseInteger(digits);
    if (!amount) {
        Log::Error("Currency: Failed to parse currency's value {}. Value was changed to long.Maximum.", digits);
    }
    result = Currency(code, amount.value_or(std::numeric_limits<std::int64_t>::max()));
    return true;
}

bool Currency::TryParse(std::string_view text, std::vector<Currency>& result) {
    const std::vector<std::string_view> pieces = Split(text, ';');
    result.assign(pieces.size(), {});
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        if (!TryParse(pieces[index], result[index])) {
            return false;
        }
    }
    return true;
}

Currency operator+(const Currency& left, const Currency& right) {
    RequireSameCode("add", left, right);
    // Signed overflow would be undefined behaviour, while unsigned arithmetic wraps: the largest
    // amount plus 1 becomes the smallest.
    const auto sum = static_cast<std::uint64_t>(left.Value) + static_cast<std::uint64_t>(right.Value);
    return WithValue(left, static_cast<std::int64_t>(sum));
}

Currency operator-(const Currency& left, const Currency& right) {
    RequireSameCode("subtract", left, right);
    const auto difference = static_cast<std::uint64_t>(left.Value) - static_cast<std::uint64_t>(right.Value);
    return WithValue(left, static_cast<std::int64_t>(difference));
}

// An `int` factor does not compile, since it converts equally well to `float` and `double`, so the
// caller has to choose the precision. In float, 16777217 times 1 gives 16777216.
Currency operator*(const Currency& currency, float factor) {
    return WithValue(currency, Saturate<std::int64_t>(static_cast<float>(currency.Value) * factor));
}

Currency operator*(const Currency& currency, double factor) {
    return WithValue(currency, Saturate<std::int64_t>(static_cast<double>(currency.Value) * factor));
}

Currency operator*(float factor, const Currency& currency) {
    return currency * factor;
}

Currency operator*(double factor, const Currency& currency) {
    return currency * factor;
}

} // namespace quayvale::state
