#pragma once

#include "state/model/enumerations.h"

#include <string>
#include <string_view>
#include <vector>

namespace quayvale::test {

/// The cells of a sheet, row by row: the keys in the first row, the values from the fifth.
using SheetRows = std::vector<std::vector<std::string>>;

/// The cells of a sheet as the game ships it: `ShippedSheet("Constants_Config")`.
SheetRows ShippedSheet(const std::string& name);
/// The text of a sheet of these cells, as a spreadsheet would write it.
std::string SheetText(const SheetRows& rows);
/// The text of a sheet of a line of keys and lines of values, each written as it stands, as a test of how a sheet is
/// read needs it: `SheetText("Count,Open", "1,True\n2")`. The rows between them hold a dash.
std::string SheetText(std::string_view keys, std::string_view values);
/// A sheet of a row of keys and rows of values: `Table({{"Key", "Other"}, {"1", "2"}})`. The rows between the keys and
/// the values, which the game does not read, hold a dash.
SheetRows Table(SheetRows keysAndValues);

/// The cell of this key's column in a row of values, counted from 0; the row is widened to hold it. Throws if the sheet
/// has no such key.
std::string& Cell(SheetRows& rows, std::string_view key, std::size_t valueRow = 0);
const std::string& Cell(const SheetRows& rows, std::string_view key, std::size_t valueRow = 0);

/// The localisation sheet, `Localization`, holds a row for each text: a note, its key, and its text in each language,
/// in the order of `state::Language` from English. The first row's key is "Key", and its texts name the languages.
constexpr std::size_t TextKeyColumn = 1;
constexpr std::size_t TextColumn(state::Language language) {
    return TextKeyColumn + static_cast<std::size_t>(language);
}
/// The key of each row of the shipped localisation sheet, from the first.
std::vector<std::string> ShippedTextKeys();
/// A text as the localisation sheet ships it, as written there, with a line break as a backslash and an n. Throws if
/// the sheet has no such key.
std::string ShippedText(std::string_view key, state::Language language);

} // namespace quayvale::test
