#include "engine/assets/resources.h"
#include "engine/ui/text_rasteriser.h"
#include "framework/config/csv_parser.h"
#include "state/localization/text_dictionary.h"
#include "support/engine_test.h"

namespace quayvale::state {

namespace {

constexpr std::size_t KeyColumn = 1;
constexpr std::size_t EnglishColumn = 2;
constexpr std::size_t LanguageCount = static_cast<std::size_t>(Language::TypeCount) - 1;

/// Its placeholders and tags, in no order, since a translation may move them.
std::multiset<std::string> Markup(const std::string& text) {
    std::multiset<std::string> found;
    for (auto start = text.find_first_of("{}<"); start != text.npos; start = text.find_first_of("{<", start + 1)) {
        found.insert(text.substr(start, text.find_first_of("}>", start) - start + 1));
    }
    return found;
}

using ShippedTextsTest = test::EngineTest;

TEST_F(ShippedTextsTest, EveryLanguageHasEveryTextWithItsPlaceholdersAndGlyphs) {
    const std::string sheet = Resources::LoadText("Configuration/Local/Sheet/Localization").value().text;
    const auto rows = LiteCsvParser(sheet, EmptyLineBehavior::Ignore).ReadAll();
    ASSERT_GT(rows.size(), 1);
    for (const LiteCsvParser::Row& row : rows) {
        ASSERT_EQ(row.size(), EnglishColumn + LanguageCount) << row.at(KeyColumn);
    }

    const TextDictionary english(Language::English);
    for (std::size_t index = 0; index < LanguageCount; ++index) {
        const auto language = static_cast<Language>(index + 1);
        const TextDictionary texts(language);
        const std::size_t column = EnglishColumn + index;
        EXPECT_EQ(texts.GetText(rows.front()[KeyColumn]), rows.front()[column]) << "a column has the wrong title";

        for (const LiteCsvParser::Row& row : rows) {
            const std::string& key = row[KeyColumn];
            SCOPED_TRACE(key + " in " + EnumName(language));
            std::multiset<std::string> expected = Markup(english.GetText(key));
            if (language == Language::German && key == "Boost_Menu_Description") {
                // It is given minutes and seconds in place of hours.
                expected.insert("{1}");
            }
            EXPECT_THAT(row[column], testing::Not(testing::AnyOf("", "\\0")));
            EXPECT_EQ(Markup(texts.GetText(key)), expected);
            EXPECT_FALSE(TextLayout(texts.GetText(key), {}).HasMissingGlyphs());
        }
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "a key is there twice";
}

} // namespace

} // namespace quayvale::state
