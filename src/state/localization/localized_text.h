#pragma once

#include "engine/core/text.h"
#include "engine/core/ticks.h"
#include "state/localization/localization.h"

namespace quayvale::state {

/// A translated text with its "{0}" and "{1}" filled, the numbers as `Numbers()` writes them: the device's digits, the
/// percent sign of the language. A translation with a bad placeholder is reported and shown as it stands.
std::string FormatLocalized(const ILocalizationController& localization, std::string_view key,
                            std::initializer_list<FormatArgument> arguments);

/// An amount and its unit, the amount as the device writes it: "1,8 Sek.", and without a blank between them in
/// Japanese, Chinese and Korean, "1.8秒", "5개", which set no space between a number and a unit of their own script.
std::string WithUnit(Language language, const NumberCulture& numbers, const FormatArgument& amount,
                     std::string_view unit);
std::string WithUnit(const ILocalizationController& localization, const FormatArgument& amount, std::string_view unit);

/// A time counting down, in hours, minutes and seconds, with the language's short units: "2 Std. 5 Sek.", "2시간 5초"
/// in Korean, and "2時間5秒" in Japanese and Chinese, which set no blank between the parts either. English writes its
/// letters against the numbers, "2h 58m 20s". Hours and minutes are left out while there are none; the seconds always
/// show.
std::string CountdownText(const ILocalizationController& localization, Ticks left);

/// What the key of a word for a number of things ends in, for this amount in this language: "_One" for the forms
/// of one, "_Few" for the Polish and Russian forms of two to four and of fractions, and nothing for the rest.
std::string_view PluralSuffix(Language language, double amount);

/// The symbols of measures that the game's languages write after a number, which keep their case in capitals: "m" is
/// a metre where "M" would be a prefix, and "s" a second where "S" is another unit. Turkish writes "sn", "dk" and "sa"
/// for its times, and German shortens its words for them, "Sek.", which in capitals would read as a currency's code.
std::span<const std::string> MeasureSymbols();

/// A text in capitals by the rules of the language that the game is shown in, whatever the device's settings.
std::string ToUpperLocalized(const ILocalizationController& localization, std::string_view text);

} // namespace quayvale::state
