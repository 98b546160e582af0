/*
 * Finds a sheet's cells by column key and turns whole columns into counts, names and levels. The
 * constructor maps each filled key to its position, and lookups put the prefix before the key and
 * go through that map. `FindColumn`, `TableCells` and `ListCells` build on one another, from
 * position to raw cells to a trimmed list. Where something is missing, a second, silent `Columns`
 * over the built-in sheet can lend a value, and a report tells what was used. A separate list of
 * configuration classes is searched by file name or by type.
 */
#include "state/config/columns.h"

#include "engine/core/log.h"
#include "framework/config/cell_numbers.h"

#include <fmt/ranges.h>

namespace quayvale::state {

namespace {

// The quiet counterpart of `ParseLevel`, for built-in cells: anything but two integers gives
// nothing, so that the caller can go on to its next choice.
std::optional<LevelState> ReadLevel(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ':');
    const std::optional<int> major = ParsePlainInteger<int>(parts.front());
    const std::optional<int> minor = parts.size() == 2 ? ParsePlainInteger<int>(parts[1]) : std::nullopt;
    return major && minor ? std::optional<LevelState>({*major, *minor}) : std::nullopt;
}

LevelState ParseLevel(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ':');
    // A wrong number of parts is logged but does not decide the outcome: "1:2:3" is logged and
    // read as 1:2, while "1" is logged and then throws for want of a minor level.
    if (parts.size() != 2) {
        Log::Error("StructBinder: Unable to parse LevelIndexCollection. Received {} as a level value string.", text);
    }
    const std::optional<int> major = ParsePlainInteger<int>(parts.front());
    const std::optional<int> minor = parts.size() > 1 ? ParsePlainInteger<int>(parts[1]) : std::nullopt;
    if (!major || !minor) {
        throw std::invalid_argument(fmt::format("\"{}\" is no level.", text));
    }
    return {*major, *minor};
}

/// Filled before `main`, and only read afterwards.
std::vector<ConfigurationClass>& KnownClasses() {
    // A static inside the function exists from the first call on, so classes can be added during
    // start-up whatever order the program's units are initialised in.
    static std::vector<ConfigurationClass> classes;
    return classes;
}

} // namespace

Columns::Columns(const Rows& rows, std::string fileName, CellParser::Report report, const Rows* builtIn)
    : _rows(rows), _fileName(std::move(fileName)), _parser(std::move(report)), _quiet([](const std::string&) {}) {
    if (rows.empty()) {
        throw std::invalid_argument(fmt::format("{} is empty.", _fileName));
    }
    const std::vector<std::string>& keys = rows[ParameterRowIndex];
    for (std::size_t column = 0; column < keys.size(); ++column) {
        // Blank keys are skipped, so columns without a name cannot be looked up. A repeated key
        // throws, since a lookup could not tell which column is meant.
        if (!IsBlank(keys[column]) && !_keys.emplace(keys[column], column).second) {
            throw std::invalid_argument(fmt::format("{} has two columns named {}.", _fileName, keys[column]));
        }
    }
    // Lends cells only if it has at least one row of values. Its reports go nowhere, because they
    // would speak of a sheet that the reader did not supply.
    if (builtIn != nullptr && builtIn->size() > ValueRowIndex) {
        try {
            _builtIn = std::make_shared<Columns>(*builtIn, _fileName, [](const std::string&) {});
        } catch (const std::exception&) {
            // A built-in sheet that cannot be read has no cells to lend.
        }
    }
}

void Columns::operator()(std::string_view key, LevelIndexCollection& levels, const RulesFor<int>& rules) {
    // Blank cells at the end are gone by now, while those in between remain as empty entries, so
    // that `row` still matches the sheet.
    const std::vector<std::optional<std::string_view>> cells =
        ListCells(key, rules.maxRows, "StructBinder: LevelCollection");
    if (cells.empty()) {
        TakeBuiltInColumn(key, levels, rules);
        return;
    }
    std::vector<LevelState> column;
    for (std::size_t row = 0; row < cells.size(); ++row) {
        if (cells[row]) {
            // A filled cell that is no level throws. As `levels` is assigned only at the end, it
            // then keeps its old content.
            column.push_back(ParseLevel(*cells[row]));
            continue;
        }
        // A hole: one more level of the major level above it, if the built-in sheet has none for it.
        const std::optional<std::string_view> builtIn = FilledBuiltInCell(key, row);
        std::optional<LevelState> level = builtIn ? ReadLevel(*builtIn) : std::nullopt;
        if (!level && !column.empty()) {
            // With "1:1", a blank and "2:1", and no built-in cell, the column becomes 1:1, 1:1,
            // 2:1.
            level = column.back();
        }
        if (!level) {
            // In the first row, the first level below it, which is also read in its own right.
            level = ParseLevel(**std::ranges::find_if(cells, [](const auto& cell) { return cell.has_value(); }));
        }
        ReportStandIn(key, row, "", CellText(*level));
        column.push_back(*level);
    }
    levels = LevelIndexCollection(column);
}

void Columns::Count(std::string_view key, int& count, const RulesFor<int>& rules) {
    (*this)(key, count, rules);
    // Catches the value that `count` held before the read. With a lower limit of 1, a 0 left by a
    // blank cell becomes 1.
    if (const int kept = rules.Clamp(count); kept != count) {
        // A blank cell kept a value that cannot be built.
        if (Has(key)) {
            _parser.Send(fmt::format("{} of {}: {} is used instead.", _prefix + std::string(key), _fileName, kept));
        }
        count = kept;
    }
}

void Columns::Count(std::string_view key, std::vector<int>& counts, const RulesFor<int>& rules) {
    ReadList(key, counts, rules, [](std::string_view text) { return fmt::format("{} is no count", text); });
}

void Columns::Names(std::string_view key, std::vector<std::string>& names, std::span<const std::string> known,
                    std::span<const std::string> fallback) {
    const std::string column = _prefix + std::string(key);
    // Read into a list of its own, so that `names` keeps its content when the column gives nothing
    // and there is no fallback.
    std::vector<std::string> read;
    (*this)(key, read);
    if (read.empty()) {
        // A sheet without the column says nothing, and one with an empty column has lost it.
        if (!fallback.empty() && _keys.contains(column)) {
            _parser.Send(fmt::format("{} of {} names nothing. {} is used instead.", column, _fileName,
                                     fmt::join(fallback, ", ")));
        }
        if (!fallback.empty()) {
            names.assign(fallback.begin(), fallback.end());
        }
        return;
    }
    for (std::size_t row = 0; row < read.size(); ++row) {
        ReplaceUnknownName(key, read[row], row, known, fallback);
    }
    names = std::move(read);
}

void Columns::Names(std::string_view key, std::vector<std::optional<std::string>>& names,
                    std::span<const std::string> known, std::span<const std::string> fallback) {
    std::vector<std::optional<std::string>> read;
    (*this)(key, read);
    // With nothing read, the plain overload decides on the fallback and its report, so both kinds
    // of list follow the same rule.
    if (read.empty()) {
        std::vector<std::string> list;
        Names(key, list, known, fallback);
        if (!list.empty()) {
            names.assign(list.begin(), list.end());
        }
        return;
    }
    for (std::size_t row = 0; row < read.size(); ++row) {
        // Blank rows stay empty entries here and get no fallback.
        if (read[row]) {
            ReplaceUnknownName(key, *read[row], row, known, fallback);
        }
    }
    names = std::move(read);
}

void Columns::ReplaceUnknownName(std::string_view key, std::string& name, std::size_t row,
                                 std::span<const std::string> known, std::span<const std::string> fallback) const {
    // Without a list of known names every name is accepted, and without a fallback an unknown name
    // stays as it is.
    if (known.empty() || fallback.empty() || std::ranges::find(known, name) != known.end()) {
        return;
    }
    // Rows past the end of the fallback take its last entry: with two entries, row 0 takes the
    // first, and rows 1, 2 and 3 the second.
    std::string used = fallback[std::min(row, fallback.size() - 1)];
    _parser.Send(fmt::format("{}{} of {}, row {}: {} is not known. {} is used instead.", _prefix, key, _fileName,
                             ValueRowIndex + row, name, used));
    name = std::move(used);
}

Columns Columns::WithPrefix(std::string_view prefix) const {
    Columns nested = *this;
    // The new prefix goes in front of the one already there: adding "A" to a `Columns` with prefix
    // "B" makes the key "C" look up "ABC".
    nested._prefix.insert(0, prefix);
    if (_builtIn) {
        // A new object rather than a change in place, because the copy still points to the same
        // built-in `Columns` as this one. The prefix has to match, or its cells would be sought
        // under other keys.
        nested._builtIn = std::make_shared<Columns>(_builtIn->WithPrefix(prefix));
    }
    return nested;
}

// A missing key is answered before the rows are checked, so a sheet without values throws only for
// a column that it names. A column that the first row of values does not reach counts as missing,
// even if later rows do.
std::optional<std::size_t> Columns::FindColumn(std::string_view key) const {
    const auto found = _keys.find(_prefix + std::string(key));
    if (found == _keys.end()) {
        return std::nullopt;
    }
    if (_rows.size() <= ValueRowIndex) {
        throw std::invalid_argument(fmt::format("{} has no row of values.", _fileName));
    }
    if (found->second >= _rows[ValueRowIndex].size()) {
        return std::nullopt;
    }
    return found->second;
}

std::vector<std::optional<std::string_view>> Columns::TableCells(std::string_view key) const {
    std::vector<std::optional<std::string_view>> cells;
    const std::optional<std::size_t> column = FindColumn(key);
    // True until the first blank cell. Up to then a row that ends too early is an error; after a
    // gap it counts as blank. So "a", "b" and a short row throw, while "a", a blank and a short
    // row give one value and two empty entries.
    bool isList = true;
    for (std::size_t row = ValueRowIndex; column && row < _rows.size(); ++row) {
        if (*column >= _rows[row].size() && isList) {
            throw std::invalid_argument(fmt::format("Row {} of {} ends before column {}.", row, _fileName, key));
        }
        const bool hasCell = *column < _rows[row].size() && !IsBlank(_rows[row][*column]);
        isList = isList && hasCell;
        // The views point into the text of `_rows` and are valid only as long as that text is.
        cells.push_back(hasCell ? std::optional(std::string_view(_rows[row][*column])) : std::nullopt);
    }
    return cells;
}

std::vector<std::optional<std::string_view>> Columns::ListCells(std::string_view key, int maxRows,
                                                                std::string_view subject) const {
    std::vector<std::optional<std::string_view>> cells = TableCells(key);
    // Trimmed before the cut, so blanks at the end do not count towards `maxRows`: five values and
    // three blanks pass a limit of 5 without a report.
    while (!cells.empty() && !cells.back()) {
        cells.pop_back();
    }
    cells.resize(CutToMaxRows(cells.size(), maxRows, subject));
    return cells;
}

// Does its own lookup rather than calling `FindColumn`, which throws when there are no rows of
// values and judges a column by the first of them. Here only the row asked for matters, and every
// miss gives nothing.
std::optional<std::string_view> Columns::FilledCell(std::string_view key, std::size_t valueRow) const {
    const auto found = _keys.find(_prefix + std::string(key));
    const std::size_t row = ValueRowIndex + valueRow;
    if (found == _keys.end() || row >= _rows.size() || found->second >= _rows[row].size() ||
        IsBlank(_rows[row][found->second])) {
        return std::nullopt;
    }
    return _rows[row][found->second];
}

std::optional<std::string_view> Columns::FilledBuiltInCell(std::string_view key, std::size_t valueRow) const {
    return _builtIn ? _builtIn->FilledCell(key, valueRow) : std::nullopt;
}

bool Columns::IsBlankRow(std::size_t valueRow) const {
    const std::size_t row = ValueRowIndex + valueRow;
    // A row past the end counts as blank, and so does one without cells, for which `all_of` is
    // true.
    return row >= _rows.size() || std::ranges::all_of(_rows[row], IsBlank);
}

// An empty `cause` means that the cell was blank, and an empty `used` that nothing replaces it.
// Rows are given as positions in the whole sheet, so value row 2 is shown as `ValueRowIndex` + 2.
void Columns::ReportStandIn(std::string_view key, std::size_t valueRow, std::string_view cause,
                            std::string_view used) const {
    const std::string where = fmt::format("{}{} of {}, row {}", _prefix, key, _fileName, ValueRowIndex + valueRow);
    const std::string instead =
        used.empty() ? "The row is left without a value" : fmt::format("{} is used instead", used);
    _parser.Send(cause.empty() ? fmt::format("{} is blank. {}.", where, instead)
                               : fmt::format("{}: {}. {}.", where, cause, instead));
}

void Columns::ReportCell(std::string_view key, int valueRow, std::string_view instead) const {
    const std::optional<std::size_t> column = FindColumn(key);
    // A negative row is taken as 0, since the conversion to an unsigned type would make a huge
    // number of it.
    const std::size_t row = ValueRowIndex + static_cast<std::size_t>(std::max(valueRow, 0));
    const bool hasCell = column && row < _rows.size() && *column < _rows[row].size();
    _parser.Send(fmt::format("{}: {} in row {} reads \"{}\"; {}.", _fileName, key, row,
                             hasCell ? std::string_view(_rows[row][*column]) : "", instead));
}

void Columns::ReportRow(int valueRow, std::string_view fault) const {
    _parser.Send(fmt::format("{}, row {}: {}", _fileName,
                             ValueRowIndex + static_cast<std::size_t>(std::max(valueRow, 0)), fault));
}

std::size_t Columns::CutToMaxRows(std::size_t rows, int maxRows, std::string_view subject) const {
    // The count is made signed for the comparison, which would otherwise mix signed and unsigned.
    // With a limit of 10, 12 rows are reported and cut to 10, and 10 rows pass.
    if (static_cast<std::ptrdiff_t>(rows) > maxRows) {
        _parser.Send(fmt::format("{0} contains {1} elements, but it has range of {2} elements. Only {2} were parsed.",
                                 subject, rows, maxRows));
        return static_cast<std::size_t>(maxRows);
    }
    return rows;
}

void Columns::ReportLeftOut(std::string_view key) const {
    std::string column = _prefix + std::string(key);
    // `insert` tells whether the name is new, so each column is reported once however often it is
    // asked for. The prefix is part of the name, so the same key under two prefixes gives two
    // reports.
    if (_leftOut->insert(column).second) {
        _parser.Send(fmt::format("{} has no column {}. The built-in column is used instead.", _fileName, column));
    }
}

void Columns::LogNoValue(std::string_view type) const {
    Log::Error("StructBinder: Failed to inject property {} for object {}", type, _fileName);
}

void ConfigurationClass::Add(const ConfigurationClass& added) {
    KnownClasses().push_back(added);
}

const ConfigurationClass* ConfigurationClass::ForFile(std::string_view fileName) {
    const ConfigurationClass* best = nullptr;
    for (const ConfigurationClass& candidate : KnownClasses()) {
        // The longest matching prefix wins, whatever the order of adding: for "Boosters_Config", a
        // class with that prefix beats one with "Boosters". Of two equal prefixes the first added
        // stays, and without a match the answer is null.
        if (fileName.starts_with(candidate.filePrefix) &&
            (best == nullptr || candidate.filePrefix.size() > best->filePrefix.size())) {
            best = &candidate;
        }
    }
    return best;
}

const ConfigurationClass* ConfigurationClass::Of(const IConfiguration& record) {
    // Types are compared exactly, so a class derived from a listed one is not found by way of its
    // base.
    const auto found = std::ranges::find_if(
        KnownClasses(), [&](const ConfigurationClass& candidate) { return *candidate.type == typeid(record); });
    // The pointer leads into the list itself, and adding another class could move the entries and
    // leave it dangling.
    return found != KnownClasses().end() ? &*found : nullptr;
}

} // namespace quayvale::state
