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

std::string WithUnit(Language language, const NumberCulture& numbers, const FormatArgument& amount,
                     std::string_view unit) {
    // A unit in the Latin script, "m/s", keeps its blank there too, and so its case in capitals.
    const bool isWrittenTogether = (language == Language::Japanese || language == Language::Chinese) && !unit.empty() &&
                                   static_cast<unsigned char>(unit.front()) >= 0x80;
    const bool isSpaced = !isWrittenTogether && !unit.empty();
    return amount.ToText({}, numbers) + (isSpaced ? " " : "") + std::string(unit);
}

std::string WithUnit(const ILocalizationController& localization, const FormatArgument& amount, std::string_view unit) {
    return WithUnit(localization.Language(), localization.Numbers(), amount, unit);
}

namespace {

/// The Slavic rule: 1, 21, 31 take one form; 2 to 4, 22 to 24 another; 5 to 20, 25 to 30 and so on a third. Polish
/// gives only 1 itself the first.
std::string_view SlavicPluralSuffix(double amount, bool onlyOneIsOne) {
    if (amount != std::trunc(amount) || !std::isfinite(amount)) {
        return "_Few";
    }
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
