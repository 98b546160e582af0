/*
 * Checks how game texts are looked up, formatted and matched to a language. The fixture writes a
 * small sheet and composes the localization state over it, and the tests then load a language
 * before asking for texts by key. The last two suites need no fixture, because unit spacing and
 * plural suffixes are computed from their arguments alone.
 */
#include "state/localization/localization.h"
#include "state/localization/localized_text.h"
#include "state/state_compositions.h"
#include "state_test.h"

namespace quayvale::state {

namespace {

class LocalizationTest : public StateTest {
protected:
    LocalizationTest() { Start(); }

    // Kept apart from the constructor so that a test can build everything again after a relaunch.
    // The rows cover an empty cell, a cell holding a literal \0, escaped line breaks and commas,
    // and broken placeholders.
    void Start() {
        WriteAsset("Configuration/Local/Sheet/Localization.csv", "Notes,Key,English,German,LATAM\n"
                                                                 ",Truck,Truck,Laster,Camión\n"
                                                                 ",Ship,Ship,,\\0\n"
                                                                 ",Lines,A\\nB<comma> C,,\n"
                                                                 ",Rank,Rank {0},Rang {0:D2,Rango {1}\n");
        BindGame();
        Compose<LocalizationComposition>();
    }

    ILocalizationController& Texts() { return Get<ILocalizationController>(); }
};

TEST_F(LocalizationTest, WhatIsNotTranslatedIsShownInEnglish) {
    // Spanish reads the LATAM column. Korean has no column at all, so even Truck falls back to
    // English.
    const std::pair<Language, std::string_view> trucks[]{
        {Language::German, "Laster"}, {Language::Spanish, "Camión"}, {Language::Korean, "Truck"}};
    for (const auto& [language, truck] : trucks) {
        Texts().LoadLanguage(language);
        EXPECT_EQ(Texts().GetText("Truck"), truck);
        EXPECT_EQ(Texts().GetText("Ship"), "Ship");
        EXPECT_EQ(Texts().GetText("Lines"), "A\r\nB, C");
        // The chosen language is stored as asked for, so Korean stays Korean although its texts
        // are English.
        EXPECT_EQ(game.UserSettingsState.Language, language);
    }
}

TEST_F(LocalizationTest, AMissingKeyStandsOutOnlyInDevelopment) {
    // Before a language is loaded, a lookup gives an empty text and reports an error.
    EXPECT_EQ(Texts().GetText("Truck"), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not initialized")));
    Texts().LoadLanguage(Language::English);
    EXPECT_EQ(Texts().GetText("Plane"), "Plane");

    // The mode is set before the relaunch, and the new context then needs its own Start and
    // LoadLanguage.
    options.mode = RunMode::Development;
    Relaunch();
    NewContext();
    Start();
    Texts().LoadLanguage(Language::English);
    EXPECT_EQ(Texts().GetText("Plane"), "## Plane ##");
    EXPECT_EQ(Texts().GetText(""), "");
}

TEST_F(LocalizationTest, ATranslationWithABadPlaceholderIsReportedAndShownAsItStands) {
    // The German placeholder lacks its closing brace, and the Spanish one asks for a second
    // argument when only one is passed.
    const std::tuple<Language, std::string_view, std::size_t> cases[]{
        {Language::English, "Rank 3", 0}, {Language::German, "Rang {0:D2", 1}, {Language::Spanish, "Rango {1}", 1}};
    for (const auto& [language, shown, errors] : cases) {
        Texts().LoadLanguage(language);
        EXPECT_EQ(FormatLocalized(Texts(), "Rank", {3}), shown);
        EXPECT_THAT(TakeErrors(), testing::SizeIs(errors)) << shown;
    }
}

TEST_F(LocalizationTest, TheDevicesLanguageLeadsToTheNearestOneOfTheGame) {
    // Both separators are accepted. "kok" must not match Korean by its first two letters.
    const std::pair<const char*, Language> cases[]{{"uk_UA", Language::Russian}, {"pt-PT", Language::Brazilian},
                                                   {"zh_TW", Language::Chinese}, {"hu", Language::English},
                                                   {"kok", Language::English},   {"", Language::English}};
    for (const auto& [tag, language] : cases) {
        host.deviceLanguage = tag;
        EXPECT_EQ(Texts().GetSystemLanguage(), language) << tag;
    }
}

TEST(WithUnit, SetsABlankBeforeTheUnitWhereTheLanguageDoes) {
    // Japanese sets no blank before 秒 but does before m/s, so the unit matters as well as the
    // language. An empty unit leaves no trailing blank.
    const std::tuple<Language, const char*, const char*> cases[]{
        {Language::English, "s", "1.8 s"},  {Language::German, "Sek.", "1,8 Sek."}, {Language::Japanese, "秒", "1.8秒"},
        {Language::Chinese, "件", "1.8件"}, {Language::Japanese, "m/s", "1.8 m/s"}, {Language::Korean, "개", "1.8개"},
        {Language::English, "", "1.8"},
    };
    for (const auto& [language, unit, shown] : cases) {
        EXPECT_EQ(WithUnit(language, NumbersOf(language), 1.8, unit), shown);
    }
}

TEST(PluralSuffix, CountsAsEachLanguageCountsThings) {
    // An empty suffix means the base key. In Russian 21 ends in 1 and counts as one, while 11 and
    // 111 do not; in Polish only 1 itself does. Fractions take "_Few" in both, but no suffix in
    // English.
    const std::tuple<Language, std::vector<double>, std::string_view> cases[]{
        {Language::English, {1}, "_One"},
        {Language::English, {0, 2, 21, 1.5}, ""},
        {Language::Russian, {1, 21, 101, 1001}, "_One"},
        {Language::Russian, {2, 4, 22, 34, 1.5, 0.5}, "_Few"},
        {Language::Russian, {0, 5, 11, 12, 14, 20, 111, 1000}, ""},
        {Language::Polish, {1}, "_One"},
        {Language::Polish, {2, 3, 24, 102, 2.5}, "_Few"},
        {Language::Polish, {0, 5, 12, 13, 21, 101}, ""},
    };
    for (const auto& [language, amounts, suffix] : cases) {
        for (const double amount : amounts) {
            EXPECT_EQ(PluralSuffix(language, amount), suffix) << amount << " in " << EnumName(language);
        }
    }
}

} // namespace

} // namespace quayvale::state
