/*
 * Turns sheets into rows of cells and back into CSV text, so that tests can alter a shipped sheet
 * or make up a small one. Columns are found by their key and rows are counted from the first row
 * of values, so tests need not know the layout. A missing sheet, key or row shows up as an
 * exception rather than an empty cell.
 */
#include "support/sheets.h"

#include "engine/assets/resources.h"
#include "engine/core/text.h"
#include "framework/config/csv_parser.h"
#include "state/config/columns.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace quayvale::test {
namespace {

using state::Columns;

// If a key occurs twice, the first column wins.
std::size_t ColumnOf(const SheetRows& rows, std::string_view key) {
    const std::vector<std::string>& keys = rows.at(Columns::ParameterRowIndex);
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) {
        throw std::out_of_range(fmt::format("the sheet has no key {}", key));
    }
    return static_cast<std::size_t>(found - keys.begin());
}

} // namespace

SheetRows ShippedSheet(const std::string& name) {
    const TextResource shipped = Resources::LoadText("Configuration/Local/Sheet/" + name).value();
    return LiteCsvParser(shipped.text, EmptyLineBehavior::Ignore).ReadAll();
}

std::string SheetText(const SheetRows& rows) {
    std::string text;
    for (const std::vector<std::string>& row : rows) {
        for (const std::string& cell : row) {
            // A cell with a comma, quote or line break is quoted and its own quotes doubled: 5"
            // pipe becomes "5"" pipe".
            text +=
                cell.find_first_of(",\"\n") == std::string::npos ? cell : '"' + ReplaceAll(cell, "\"", "\"\"") + '"';
            // Compares addresses, not texts, since an earlier cell may hold the same text as the
            // last one.
            text += &cell == &row.back() ? '\n' : ',';
        }
    }
    return text;
}

/// How many rows lie between the keys and the values: the game does not read them.
constexpr std::size_t NotesRows = Columns::ValueRowIndex - Columns::ParameterRowIndex - 1;

// With the values from the fifth row there are three rows between, so "Count" and "1" give the
// lines Count, -, -, -, 1.
std::string SheetText(std::string_view keys, std::string_view values) {
    std::string text(keys);
    for (std::size_t row = 0; row < NotesRows; ++row) {
        text += "\n-";
    }
    return fmt::format("{}\n{}\n", text, values);
}

// The key row must be there, as the dashes are inserted right after it.
SheetRows Table(SheetRows keysAndValues) {
    keysAndValues.insert(keysAndValues.begin() + Columns::ParameterRowIndex + 1, NotesRows,
                         std::vector<std::string>{"-"});
    return keysAndValues;
}

// Only the row's width grows; a row of values that does not exist throws. The reference lasts
// until the row or the sheet is resized.
std::string& Cell(SheetRows& rows, std::string_view key, std::size_t valueRow) {
    const std::size_t column = ColumnOf(rows, key);
    std::vector<std::string>& row = rows.at(Columns::ValueRowIndex + valueRow);
    row.resize(std::max(row.size(), column + 1));
    return row[column];
}

// Nothing can be widened here, so a row too short for the column throws as well.
const std::string& Cell(const SheetRows& rows, std::string_view key, std::size_t valueRow) {
    return rows.at(Columns::ValueRowIndex + valueRow).at(ColumnOf(rows, key));
}

std::vector<std::string> ShippedTextKeys() {
    std::vector<std::string> keys;
    for (const std::vector<std::string>& row : ShippedSheet("Localization")) {
        keys.push_back(row.at(TextKeyColumn));
    }
    return keys;
}

std::string ShippedText(std::string_view key, state::Language language) {
    for (const std::vector<std::string>& row : ShippedSheet("Localization")) {
        if (row.at(TextKeyColumn) == key) {
            return row.at(TextColumn(language));
        }
    }
    throw std::out_of_range(fmt::format("the localisation sheet has no key {}", key));
}

} // namespace quayvale::test
