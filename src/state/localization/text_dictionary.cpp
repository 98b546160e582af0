/*
 * Reads one language's column of the sheet into a map from key to text, with English standing in
 * for untranslated cells. The constructors do all the filling; lookups afterwards leave the map
 * unchanged.
 */
#include "state/localization/text_dictionary.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "framework/config/csv_parser.h"

namespace quayvale::state {

namespace {

constexpr std::size_t KeyColumn = 1;

std::string ColumnTitle(Language language) {
    switch (language) {
    case Language::Spanish: return "LATAM";
    case Language::Chinese: return "Chinese (Simplified)";
    default: return EnumName(language);
    }
}

std::size_t FindColumn(const LiteCsvParser::Row& titles, Language language, std::size_t fallback) {
    const auto title = std::ranges::find(titles, ColumnTitle(language));
    return title != titles.end() ? static_cast<std::size_t>(title - titles.begin()) : fallback;
}

bool IsUntranslated(std::string_view cell) {
    return cell.empty() || cell == "\\0";
}

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

// The loaded text is a temporary that lives until the delegated constructor returns, so the view
// passed on stays valid throughout.
TextDictionary::TextDictionary(Language language)
    : TextDictionary(language, Resources::LoadText(SheetPath).value_or(TextResource{}).text) {}

TextDictionary::TextDictionary(Language language, std::string_view sheet) {
    const auto rows = LiteCsvParser(sheet, EmptyLineBehavior::Ignore).ReadAll();
    if (rows.empty()) {
        Log::Error("Text Manager: Unable to load localization csv at {}", SheetPath);
        return;
    }

    // A language without a column of its own falls back to the English one, and English without a
    // title to the first column.
    const std::size_t english = FindColumn(rows.front(), Language::English, 0);
    const std::size_t chosen = FindColumn(rows.front(), language, english);
    for (const LiteCsvParser::Row& row : rows) {
        if (row.size() <= std::max(KeyColumn, chosen) || row[KeyColumn].empty()) {
            continue;
        }
        // The test above covers the chosen column but not the English one, which may lie further
        // right. In a row too short for it, the untranslated cell is kept.
        const std::string& cell = IsUntranslated(row[chosen]) && english < row.size() ? row[english] : row[chosen];
        // `emplace` does not overwrite, so the first of two rows with the same key wins.
        if (!_texts.emplace(row[KeyColumn], ReplaceAll(ReplaceAll(cell, "\\n", "\r\n"), "<comma>", ",")).second) {
            Log::Error("TextManager: Duplicate row. Key ({}) already exist in dictionary", row[KeyColumn]);
        }
    }
}

const std::string* TextDictionary::Find(std::string_view key) const {
    const auto found = _texts.find(key);
    return found != _texts.end() ? &found->second : nullptr;
}

std::string TextDictionary::GetText(std::string_view key) const {
    if (const std::string* text = Find(key)) {
        return *text;
    }
    const bool isMarked = !key.empty() && Application::Current().IsDevelopmentBuild();
    return isMarked ? fmt::format("## {} ##", key) : std::string(key);
}

std::string TextDictionary::UniqueCharacters() const {
    std::set<std::string_view> characters;
    for (const std::string& text : _texts | std::views::values) {
        // Each step takes one lead byte and the continuation bytes after it, so "5秒" splits into
        // one byte and then three. Searching from `start + 1` makes sure that the loop advances.
        // The views point into `_texts`.
        for (auto start = text.begin(); start != text.end();) {
            const auto end = std::find_if_not(start + 1, text.end(), IsContinuationByte);
            characters.emplace(start, end);
            start = end;
        }
    }
    return fmt::to_string(fmt::join(characters, ""));
}

} // namespace quayvale::state
