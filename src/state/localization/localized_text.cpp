/*
 * Builds the strings that join translated words with figures: filled templates, amounts with
 * units, countdowns, plural endings of keys, and capitals. Language, texts and number marks come
 * from the controller or the arguments at each call, so a finished string has to be built again
 * after the language changes. `CountdownText` makes its parts with `WithUnit`, except in English,
 * where it needs no text from the dictionary.
 */
#include "state/localization/localized_text.h"

#include "engine/core/log.h"

#include <cmath>
#include <vector>

namespace quayvale::state {

std::string FormatLocalized(const ILocalizationController& localization, std::string_view key,
                            std::initializer_list<FormatArgument> arguments) {
    std::string format = localization.GetText(key);
    try {
        return FormatText(format, arguments, localization.Numbers());
    } catch (const FormatException& exception) {
        Log::Error("Localization: text {} cannot be filled in: {}", key, exception.what());
        return format;
    }
}

namespace {

/// Japanese and Chinese, which set no blank between the parts of an amount of time, "2時間5秒".
bool SetsNoBlanks(Language language) {
    return language == Language::Japanese || language == Language::Chinese;
}

/// Those, and Korean, which write a unit of their own script against its number: "1.8秒", "5개", "2시간 5초".
bool WritesUnitsAgainstNumbers(Language language) {
    return SetsNoBlanks(language) || language == Language::Korean;
}

} // namespace

// The script of a unit is judged by its first byte: in UTF-8 "秒" starts with 0xE7 and is joined on
// in Japanese, while "m/s" starts with 0x6D and gets a blank. The cast matters where `char` is
// signed, as such high bytes would be negative there. An empty unit is ruled out before `front()`,
// which needs a character, and adds no blank.
std::string WithUnit(Language language, const NumberCulture& numbers, const FormatArgument& amount,
                     std::string_view unit) {
    // A unit in the Latin script, "m/s", keeps its blank there too, and so its case in capitals.
    const bool isWrittenTogether =
        WritesUnitsAgainstNumbers(language) && !unit.empty() && static_cast<unsigned char>(unit.front()) >= 0x80;
    const bool isSpaced = !isWrittenTogether && !unit.empty();
    return amount.ToText({}, numbers) + (isSpaced ? " " : "") + std::string(unit);
}

std::string WithUnit(const ILocalizationController& localization, const FormatArgument& amount, std::string_view unit) {
    return WithUnit(localization.Language(), localization.Numbers(), amount, unit);
}

std::string CountdownText(const ILocalizationController& localization, Ticks left) {
    // A time already past counts as zero. Days are folded into the hours, as no larger unit is
    // shown: 1 day and 3 hours give 27 hours.
    const DurationParts time = DurationParts::Of(std::max<Ticks>(left, 0));
    const std::pair<std::int64_t, std::string_view> parts[]{
        {(std::int64_t{time.days} * 24) + time.hours, "UI_Hours_Short"},
        {time.minutes, "UI_Minutes_Short"},
        {time.seconds, "UI_Seconds_Short"},
    };
    const Language language = localization.Language();
    const bool isEnglish = language == Language::English || language == Language::None;
    static constexpr std::string_view EnglishLetters[]{"h", "m", "s"};
    std::string text;
    for (std::size_t index = 0; index < std::size(parts); ++index) {
        const auto [amount, unitKey] = parts[index];
        // The last part is kept even at zero, so that the text is not empty: with no time left,
        // English shows "0s".
        if (amount == 0 && index + 1 < std::size(parts)) {
            continue;
        }
        const std::string part = isEnglish ? std::to_string(amount) + std::string(EnglishLetters[index])
                                           : WithUnit(localization, amount, localization.GetText(unitKey));
        text += text.empty() || SetsNoBlanks(language) ? part : " " + part;
    }
    return text;
}

namespace {

/// The Slavic rule: 1, 21, 31 take one form; 2 to 4, 22 to 24 another; 5 to 20, 25 to 30 and so on a third. Polish
/// gives only 1 itself the first.
std::string_view SlavicPluralSuffix(double amount, bool onlyOneIsOne) {
    // Infinity equals its own truncation, so it needs the second test; without it `fmod` would
    // give NaN below.
    if (amount != std::trunc(amount) || !std::isfinite(amount)) {
        return "_Few";
    }
    // 112 gives 12 and then 2, and as a teen it takes no suffix, where 22 takes "_Few". 21 takes
    // "_One" in Russian but no suffix in Polish.
    const double lastTwo = std::fmod(std::abs(amount), 100);
    const double last = std::fmod(lastTwo, 10);
    const bool teen = lastTwo >= 11 && lastTwo <= 14;
    if (onlyOneIsOne ? amount == 1 : last == 1 && !teen) {
        return "_One";
    }
    return last >= 2 && last <= 4 && !teen ? "_Few" : "";
}

} // namespace

std::string_view PluralSuffix(Language language, double amount) {
    switch (language) {
    case Language::Russian: return SlavicPluralSuffix(amount, false);
    case Language::Polish: return SlavicPluralSuffix(amount, true);
    default: return amount == 1 ? "_One" : "";
    }
}

// Latin "m" and Cyrillic "м" look alike but differ in their bytes, so both are listed. The vector
// is static, which keeps the span valid after the return.
std::span<const std::string> MeasureSymbols() {
    static const std::vector<std::string> symbols{
        "s", "ms", "min", "h", "d",   "m", "km", "cm", "mm", "g", "kg", "t", "l", "ml", "sn",  "dk",  "sa",
        "с", "мс", "мин", "ч", "сут", "м", "км", "см", "мм", "г", "кг", "т", "л", "мл", "Sek", "Min", "Std",
    };
    return symbols;
}

std::string ToUpperLocalized(const ILocalizationController& localization, std::string_view text) {
    return ToUpperInLanguage(text, LanguageTag(localization.Language()), MeasureSymbols());
}

} // namespace quayvale::state
