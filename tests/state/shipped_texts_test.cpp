/*
 * Holds the shipped texts of every language to rules of wording and typography, without starting
 * the game. Rows and keys come from the localization sheet, and a TextDictionary for one language
 * answers each key as the game would read it. Small pure helpers then pull out what matters:
 * markup, small letters, or the place where a Japanese line breaks. Tests that need lines or
 * glyphs pass the text through TextLayout. The tests share no state, so their order does not
 * matter.
 */
#include "engine/ui/text_rasteriser.h"
#include "state/localization/localization.h"
#include "state/localization/localized_text.h"
#include "state/localization/text_dictionary.h"
#include "support/engine_test.h"
#include "support/sheets.h"

#include <glib.h>

namespace quayvale::state {

namespace {

// Languages are numbered from 1 up to TypeCount - 1. Loops that count from 0 to LanguageCount
// therefore add one before casting to Language.
constexpr std::size_t LanguageCount = static_cast<std::size_t>(Language::TypeCount) - 1;

/// Its placeholders and tags, in no order, since a translation may move them.
std::multiset<std::string> Markup(const std::string& text) {
    // A multiset keeps repeats: a placeholder that English uses twice must stand twice in the
    // translation too. "<b>{0}</b>" gives "<b>", "{0}" and "</b>".
    std::multiset<std::string> found;
    for (auto start = text.find_first_of("{}<"); start != text.npos; start = text.find_first_of("{<", start + 1)) {
        found.insert(text.substr(start, text.find_first_of("}>", start) - start + 1));
    }
    return found;
}

using ShippedTextsTest = test::EngineTest;

TEST_F(ShippedTextsTest, EveryLanguageHasEveryTextWithItsPlaceholdersAndGlyphs) {
    const test::SheetRows rows = test::ShippedSheet("Localization");
    ASSERT_GT(rows.size(), 1);
    for (const std::vector<std::string>& row : rows) {
        // The language columns run to the end of the row. Stopping here on a short row keeps the
        // reads of row[column] below within bounds.
        ASSERT_EQ(row.size(), test::TextColumn(Language::English) + LanguageCount) << row.at(test::TextKeyColumn);
    }

    const TextDictionary english(Language::English);
    for (std::size_t index = 0; index < LanguageCount; ++index) {
        const auto language = static_cast<Language>(index + 1);
        const TextDictionary texts(language);
        const std::size_t column = test::TextColumn(language);
        // The first row is looked up like any text, with its key cell as the key. The answer
        // matches only if the dictionary reads the same column that TextColumn names.
        EXPECT_EQ(texts.GetText(rows.front()[test::TextKeyColumn]), rows.front()[column])
            << "a column has the wrong title";

        for (const std::vector<std::string>& row : rows) {
            const std::string& key = row[test::TextKeyColumn];
            SCOPED_TRACE(key + " in " + EnumName(language));
            std::multiset<std::string> expected = Markup(english.GetText(key));
            if (language == Language::German && key == "Boost_Menu_Description") {
                // It is given minutes and seconds in place of hours.
                expected.insert("{1}");
            }
            // The cell itself is tested, not the dictionary's answer, so a blank one fails
            // whatever GetText makes of it.
            EXPECT_THAT(row[column], testing::Not(testing::AnyOf("", "\\0")));
            EXPECT_EQ(Markup(texts.GetText(key)), expected);
            EXPECT_FALSE(TextLayout(texts.GetText(key), {}).HasMissingGlyphs());
        }
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "a key is there twice";
}

/// A percent sign of a cell's own would stand where its language puts it, not where the device does.
TEST_F(ShippedTextsTest, NoTextWritesAPercentSignOfItsOwn) {
    for (std::size_t index = 0; index < LanguageCount; ++index) {
        const TextDictionary texts(static_cast<Language>(index + 1));
        for (const std::string& key : test::ShippedTextKeys()) {
            const std::string text = texts.GetText(key);
            EXPECT_FALSE(Contains(text, "%")) << key << ": " << text;
        }
    }
}

/// Letters that have a capital and are not one.
std::string LowerCaseLetters(const std::string& text) {
    std::string found;
    // Steps by whole UTF-8 characters, since a letter may take several bytes. Letters of scripts
    // without case are passed over: "2 Münzen" gives "ünzen", while Japanese gives nothing.
    for (const char* letter = text.c_str(); *letter != '\0'; letter = g_utf8_next_char(letter)) {
        if (g_unichar_type(g_utf8_get_char(letter)) == G_UNICODE_LOWERCASE_LETTER) {
            found.append(letter, g_utf8_next_char(letter) - letter);
        }
    }
    return found;
}

TEST_F(ShippedTextsTest, EveryUnitComesOutInCapitalsInEveryLanguageAndAMeasuresSymbolAsItIs) {
    std::vector<std::string> units;
    for (const std::string& key : test::ShippedTextKeys()) {
        if (key.starts_with("Unit_")) {
            units.push_back(key);
        }
    }
    // Without a known key in the list, a changed prefix would leave it empty and the loops below
    // would pass without testing a unit.
    ASSERT_THAT(units, testing::Contains("Unit_SC_Few"));
    // Seconds and speeds are measures, whose symbols a capital would turn into other units. A language may write an
    // abbreviated word in their place, "Sek.", which capitals would turn into a currency's code.
    const auto isMeasure = [](const std::string& unit) { return unit == "Unit_Seconds" || unit == "Unit_Speed"; };
    for (int index = 1; index < static_cast<int>(Language::TypeCount); ++index) {
        const auto language = static_cast<Language>(index);
        const TextDictionary texts(language);
        for (const std::string& unit : units) {
            const std::string written = "2 " + texts.GetText(unit);
            const std::string shown = ToUpperInLanguage(written, LanguageTag(language), MeasureSymbols());
            SCOPED_TRACE(shown + ": " + unit + " in " + EnumName(language));
            if (isMeasure(unit)) {
                EXPECT_EQ(shown, written);
            } else {
                EXPECT_EQ(LowerCaseLetters(shown), "");
            }
            // Tested both ways: Turkish must turn its small i into the dotted capital, and no
            // other language may.
            EXPECT_EQ(Contains(shown, "İ"), language == Language::Turkish && Contains(written, "i"));
        }
    }
    const TextDictionary turkish(Language::Turkish);
    EXPECT_EQ(ToUpperInLanguage(turkish.GetText("Unit_SC"), LanguageTag(Language::Turkish), MeasureSymbols()), "ALTIN");
    EXPECT_EQ(ToUpperInLanguage(turkish.GetText("Unit_HC"), LanguageTag(Language::Turkish), MeasureSymbols()),
              "MÜCEVHER");
}

bool IsHiragana(gunichar letter) {
    return letter >= 0x3041 && letter <= 0x309F;
}

// The one letter left out, U+30FB, is the middle dot that separates words, so a line may break
// beside it. The long vowel mark U+30FC is within the range and counts as part of its word.
bool IsKatakana(gunichar letter) {
    return letter >= 0x30A1 && letter <= 0x30FF && letter != 0x30FB;
}

/// The first break that leaves a word apart from the particle or ending after it, leaves the last letter of a run of
/// hiragana on its own, or cuts a word in katakana in two.
std::string JapaneseWordBroken(const std::vector<std::string>& lines) {
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::string& above = lines[line - 1];
        // Steps back one character from the end, which needs a line that is not empty. The 0 used
        // for an empty line is no letter, so no rule below applies to it.
        const gunichar before = above.empty() ? 0 : g_utf8_get_char(g_utf8_prev_char(above.c_str() + above.size()));
        const char* start = lines[line].c_str();
        const gunichar after = g_utf8_get_char(start);
        // What follows it in the text, on this line or the next.
        const char* following = *start != '\0' ? g_utf8_next_char(start) : start;
        // A line of a single letter takes its next letter from the line below. At the end of the
        // text, next is 0 and counts as the end of the hiragana.
        if (*following == '\0' && line + 1 < lines.size()) {
            following = lines[line + 1].c_str();
        }
        const gunichar next = g_utf8_get_char(following);
        // "本 / を" is reported, as a particle cut from its noun. After a comma or full stop the
        // break is allowed, since punctuation is not alphanumeric.
        const bool looseParticle = IsHiragana(after) && !IsHiragana(before) && g_unichar_isalnum(before) != FALSE;
        // "まし / た" is reported because た stands alone, but "たべ / ます" is not, since す follows ま.
        const bool looseLetter = IsHiragana(before) && IsHiragana(after) && !IsHiragana(next);
        if (looseParticle || looseLetter || (IsKatakana(before) && IsKatakana(after))) {
            return above + " / " + lines[line];
        }
    }
    return {};
}

TEST_F(ShippedTextsTest, EveryJapaneseLineKeepsAWordWithItsParticleAtAnyWidth) {
    const TextDictionary japanese(Language::Japanese);
    int broken = 0;
    for (const std::string& key : test::ShippedTextKeys()) {
        TextLayout layout(japanese.GetText(key), {});
        for (const float ems : {4, 6, 8, 11, 15}) {
            layout.Reflow(1, ems);
            const std::vector<std::string> lines = layout.LineTexts();
            // Counts pairs of text and width, so a text that wraps at all five widths adds five. A
            // text on one line has no break to judge, which is why the total is checked at the
            // end.
            broken += lines.size() > 1 ? 1 : 0;
            EXPECT_EQ(JapaneseWordBroken(lines), "") << key << " at " << ems << " wide";
        }
    }
    EXPECT_GT(broken, 100) << "too few of the texts are broken into lines to tell";
}

TEST_F(ShippedTextsTest, FrenchPunctuationKeepsANoBreakSpaceFromItsWord) {
    constexpr std::string_view NoBreakSpace = "\u00A0";
    const TextDictionary french(Language::French);
    for (const std::string& key : test::ShippedTextKeys()) {
        const std::string text = french.GetText(key);
        // The no-break space takes two bytes in UTF-8, hence the 2 here and the step back of two
        // bytes below. The bound comes first because compare throws when it starts beyond the end.
        const auto spaceAt = [&](std::size_t at) { return at < text.size() && text.compare(at, 2, NoBreakSpace) == 0; };
        for (const std::string_view mark : {"!", "?", ";", ":", "%", "»", "«"}) {
            for (std::size_t at = text.find(mark); at != text.npos; at = text.find(mark, at + 1)) {
                // A colon after a digit or a placeholder is a clock's.
                const bool ofAClock = mark == ":" && at > 0 &&
                                      std::string_view("0123456789}").find(text[at - 1]) != std::string_view::npos;
                // An opening « has its space after it, every other mark before it. In "Salut !"
                // the mark is at byte 7 and its space at 5. Each mark needs a space of its own, so
                // "?!" written together fails on the second.
                const bool spaced = mark == "«" ? spaceAt(at + mark.size()) : at >= 2 && spaceAt(at - 2);
                EXPECT_TRUE(ofAClock || spaced) << key << ": " << text;
            }
        }
    }
}

} // namespace

} // namespace quayvale::state
