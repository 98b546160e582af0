/*
 * Turns the device's language tag into one of the game's languages, derives from it how numbers
 * are written, and swaps the texts when another language is loaded. `Compose` puts the device's
 * marks in the shared `ShownNumbers::Culture()` and binds the controller, whose `PostConstruct`
 * attaches it to the text provider while there is still no dictionary. `LoadLanguage` builds the
 * dictionary, renews the shared text and number settings, and only then tells the listeners. Until
 * that first load, asking for a text by its key logs an error and gives an empty string.
 */
#include "state/localization/localization.h"

#include "engine/binding/binding_function.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/host.h"
#include "engine/ui/text_rasteriser.h"
#include "state/localization/localized_text.h"
#include "state/localization/localized_text_provider.h"
#include "state/model/game_state.h"
#include "state/state_compositions.h"

namespace quayvale::state {

namespace {

// Codes must stand here in lower case and without a region, since `NearestLanguage` compares them
// with a tag cut down to that. Several codes may share a language, as "uk" and "lv" both give
// Russian.
constexpr std::pair<std::string_view, Language> DeviceLanguages[]{
    {"be", Language::Russian},  {"et", Language::Russian}, {"lv", Language::Russian},   {"ru", Language::Russian},
    {"uk", Language::Russian},  {"zh", Language::Chinese}, {"pt", Language::Brazilian}, {"da", Language::Danish},
    {"nl", Language::Dutch},    {"fr", Language::French},  {"de", Language::German},    {"it", Language::Italian},
    {"ja", Language::Japanese}, {"ko", Language::Korean},  {"pl", Language::Polish},    {"es", Language::Spanish},
    {"sv", Language::Swedish},  {"tr", Language::Turkish},
};

/// How the cultures of the game's languages write "1,234.5" and "50%". The blanks between groups of digits and before
/// a percent sign do not break, so that a number never parts from its sign at the end of a line.
constexpr std::string_view NoBreakSpace = "\u00A0";
constexpr std::string_view SpacedPercent = "\u00A0%";
// Members left out of these initialisers keep the defaults of `NumberCulture`, so a change to
// those defaults reaches the cultures below as well.
constexpr NumberCulture PointAndSpacedPercent{.percentAfter = SpacedPercent};
constexpr NumberCulture CommaAndPoints{.decimalMark = ",", .groupMark = "."};
constexpr NumberCulture CommaPointsAndSpacedPercent{
    .decimalMark = ",", .groupMark = ".", .percentAfter = SpacedPercent};
constexpr NumberCulture CommaAndSpaces{.decimalMark = ",", .groupMark = NoBreakSpace};
constexpr NumberCulture CommaSpacesAndSpacedPercent{
    .decimalMark = ",", .groupMark = NoBreakSpace, .percentAfter = SpacedPercent};
constexpr NumberCulture CommaPointsAndPercentFirst{
    .decimalMark = ",", .groupMark = ".", .percentBefore = "%", .percentAfter = ""};
constexpr NumberCulture PointAndGroupsOfTwo{.groupsInTwosAboveThousands = true};

class LocalizationController final : public ILocalizationController, public Injectable {
public:
    void PostConstruct() override {
        LocalizedTextProvider::Current().Attach(*this);
        _numbers = NumbersOf(GetSystemLanguage());
    }

    state::Language Language() const override { return _language; }
    Event<>& LanguageChanged() override { return _languageChanged; }

    std::string GetText(std::string_view key) const override {
        // The empty key is tested first, so a label without a key gets an empty text and logs
        // nothing here.
        return !key.empty() && CheckLoaded() ? _dictionary->GetText(key) : std::string();
    }

    bool TryGet(std::string_view key, std::string& text) const override {
        const std::string* found = CheckLoaded() ? _dictionary->Find(key) : nullptr;
        // Clears the caller's string when the key is not found, so that no earlier text is left in
        // it.
        text = found != nullptr ? *found : std::string();
        return found != nullptr;
    }

    void LoadLanguage(state::Language language) override {
        // `_language` already holds the new language while the old one is compared. Loading the
        // same language again does no work, and loading `None` before any other leaves the
        // dictionary unbuilt.
        if (std::exchange(_language, language) == language) {
            return;
        }
        _dictionary.emplace(language);
        SetTextLanguage(LanguageTag(language), MeasureSymbols());
        _numbers = NumbersShownIn(language);
        ShownNumbers::Culture() = _numbers;
        // Listeners such as `UILocalizator` fetch their texts again when told, and `withUnit`
        // reads `ShownNumbers::Culture()`, so the dictionary and the culture must both be replaced
        // before this line.
        _languageChangedSignal->Dispatch();
        _languageChanged.Raise();
        _gameState->UserSettingsState.Language = language;
        if (Application::Current().IsEditor()) {
            Log::Info("Unique characters for language {}:\n{}", EnumName(language), _dictionary->UniqueCharacters());
        }
    }

    state::Language GetSystemLanguage() const override {
        return NearestLanguage(Application::Current().Host().DeviceLanguage());
    }

    const NumberCulture& Numbers() const override { return _numbers; }

private:
    bool CheckLoaded() const {
        if (!_dictionary) {
            Log::Error("TextManager: String request while language dictionary is not initialized");
        }
        return _dictionary.has_value();
    }

    Inject<LanguageChangedSignal> _languageChangedSignal{this};
    Inject<IGameState> _gameState{this};
    // Empty until the first load. `emplace` destroys the former dictionary together with its
    // strings, so `GetText` and `TryGet` hand out copies rather than pointers into it.
    std::optional<TextDictionary> _dictionary;
    state::Language _language = Language::None;
    NumberCulture _numbers = InvariantNumbers;
    Event<> _languageChanged;
};

} // namespace

// English and `None` both take the default. Spanish carries the Latin American region, in keeping
// with the "LATAM" column that its texts are read from.
std::string_view LanguageTag(state::Language language) {
    switch (language) {
    case Language::German: return "de";
    case Language::Spanish: return "es-419";
    case Language::French: return "fr";
    case Language::Turkish: return "tr";
    case Language::Italian: return "it";
    case Language::Polish: return "pl";
    case Language::Brazilian: return "pt-BR";
    case Language::Hindi: return "hi";
    case Language::Russian: return "ru";
    case Language::Dutch: return "nl";
    case Language::Chinese: return "zh-CN";
    case Language::Japanese: return "ja";
    case Language::Korean: return "ko";
    case Language::Danish: return "da";
    case Language::Swedish: return "sv";
    default: return "en";
    }
}

Language NearestLanguage(std::string_view deviceTag) {
    const std::string tag = ToLowerAscii(deviceTag);
    // "de_AT.UTF-8" has become "de_at.utf-8" and is cut at the first mark to "de". A bare "fr" has
    // no mark, so `find_first_of` gives `npos` and `substr` keeps it whole. The region plays no
    // part: "pt-PT" gives Brazilian too.
    const std::string code = tag.substr(0, tag.find_first_of("_-."));
    for (const auto& [deviceCode, language] : DeviceLanguages) {
        if (deviceCode == code) {
            return language;
        }
    }
    return Language::English;
}

const NumberCulture& NumbersOf(Language language) {
    switch (language) {
    case Language::Spanish: return PointAndSpacedPercent;
    case Language::Italian:
    case Language::Brazilian:
    case Language::Dutch: return CommaAndPoints;
    case Language::German:
    case Language::Danish: return CommaPointsAndSpacedPercent;
    case Language::Polish: return CommaAndSpaces;
    case Language::French:
    case Language::Russian:
    case Language::Swedish: return CommaSpacesAndSpacedPercent;
    case Language::Turkish: return CommaPointsAndPercentFirst;
    case Language::Hindi: return PointAndGroupsOfTwo;
    default: return InvariantNumbers;
    }
}

const NumberCulture& DeviceNumbers() {
    return NumbersOf(NearestLanguage(Application::Current().Host().DeviceLanguage()));
}

NumberCulture NumbersShownIn(state::Language language) {
    NumberCulture shown = DeviceNumbers();
    if (language != Language::None) {
        const NumberCulture& written = NumbersOf(language);
        // Both sides of the sign are replaced together. A Turkish device starts with "%" in front,
        // and English with only the back replaced would read "%50%". The other marks stay the
        // device's, so French on an English device shows "1.5" but "50 %".
        shown.percentBefore = written.percentBefore;
        shown.percentAfter = written.percentAfter;
    }
    return shown;
}

void LocalizationComposition::Compose() {
    // Before anything is shown, the loading screen's figure too.
    ShownNumbers::Culture() = DeviceNumbers();
    Bind<ILocalizationController>().To<LocalizationController>().ToSingleton().CrossContext();
}

} // namespace quayvale::state
