#pragma once

#include "engine/core/text.h"
#include "framework/mvc/signal.h"
#include "state/model/enumerations.h"

namespace quayvale::state {

/// The texts have been replaced by those of another language.
struct LanguageChangedSignal : SharedSignal<> {};

/// The game's texts, in one language at a time. A text that is not translated is given in English.
class ILocalizationController {
public:
    virtual ~ILocalizationController() = default;

    /// `None` before the first load.
    virtual state::Language Language() const = 0;
    virtual Event<>& LanguageChanged() = 0;
    /// An unknown key is answered with itself, between "##" marks in a development build.
    virtual std::string GetText(std::string_view key) const = 0;
    /// Also stores the choice in the profile.
    virtual void LoadLanguage(state::Language language) = 0;
    virtual bool TryGet(std::string_view key, std::string& text) const = 0;
    /// The game's language that is nearest to the device's.
    virtual state::Language GetSystemLanguage() const = 0;
    /// How the texts shown write numbers: `NumbersShownIn` the language shown.
    virtual const NumberCulture& Numbers() const = 0;
};

/// As fonts and letter case know it, such as "tr" or "pt-BR".
std::string_view LanguageTag(state::Language language);

/// The game's language that is nearest to a device's, given as "de_AT.UTF-8" or "pt-BR": English for one that it
/// lacks.
state::Language NearestLanguage(std::string_view deviceTag);

/// How a device set to this language writes numbers. Whatever the device has installed, the game keeps its own table,
/// so that a number reads the same on every device of one language.
const NumberCulture& NumbersOf(state::Language language);

/// Of the device that the game runs on.
const NumberCulture& DeviceNumbers();

/// How the game writes numbers in a language: the digits with the device's marks, as the player reads every figure
/// on it, "1,5" on a French device whatever the language, and the percent sign as the language sets it in its
/// sentences, "%50" in Turkish, "50 %" in French and German, "50%" in English, whatever the device.
NumberCulture NumbersShownIn(state::Language language);

} // namespace quayvale::state
