#include "state/config/columns.h"

#include "engine/core/log.h"
#include "framework/config/cell_numbers.h"

#include <fmt/ranges.h>

namespace quayvale::state {

namespace {

bool IsBlank(std::string_view cell) {
    return Trim(cell).empty();
}

LevelState ParseLevel(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ':');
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
    static std::vector<ConfigurationClass> classes;
    return classes;
}

} // namespace

Columns::Columns(const Rows& rows, std::string fileName, CellParser::Report report)
    : _rows(rows), _fileName(std::move(fileName)), _parser(std::move(report)) {
    if (rows.empty()) {
        throw std::invalid_argument(fmt::format("{} is empty.", _fileName));
    }
    const std::vector<std::string>& keys = rows[ParameterRowIndex];
    for (std::size_t column = 0; column < keys.size(); ++column) {
        if (!IsBlank(keys[column]) && !_keys.emplace(keys[column], column).second) {
            throw std::invalid_argument(fmt::format("{} has two columns named {}.", _fileName, keys[column]));
        }
    }
}

void Columns::operator()(std::string_view key, LevelIndexCollection& levels, const RulesFor<int>& rules) {
    std::vector<LevelState> column;
    for (const std::string_view text : ColumnCells(key, rules.maxRows, "StructBinder: LevelCollection")) {
        column.push_back(ParseLevel(text));
    }
    if (!column.empty()) {
        levels = LevelIndexCollection(column);
    }
}

void Columns::Count(std::string_view key, int& count, const RulesFor<int>& rules) {
    (*this)(key, count, rules);
    if (const int kept = rules.Clamp(count); kept != count) {
        _parser.Send(fmt::format("{} of {}: {} is used instead.", _prefix + std::string(key), _fileName, kept));
        count = kept;
    }
}

void Columns::Count(std::string_view key, std::vector<int>& counts, const RulesFor<int>& rules) {
    std::vector<int> column;
    for (const std::string_view text : ColumnCells(key, rules.maxRows, "Array")) {
        int count = 0;
        _parser.Parse(text, count, rules, column.empty() ? nullptr : &column.back());
        if (!ParseStyledNumber<int>(text)) {
            // The largest count would lift every later row of a rising column to it.
            const int used = column.empty() ? rules.Clamp(0) : column.back();
            _parser.Send(fmt::format("{} of {}, row {}: {} is no count. {} is used instead.",
                                     _prefix + std::string(key), _fileName, ValueRowIndex + column.size(), text, used));
            count = used;
        }
        column.push_back(count);
    }
    if (!column.empty()) {
        counts = std::move(column);
    }
}

void Columns::Names(std::string_view key, std::vector<std::string>& names, std::span<const std::string> known,
                    std::span<const std::string> fallback) {
    const std::string column = _prefix + std::string(key);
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
    if (read.empty()) {
        std::vector<std::string> list;
        Names(key, list, known, fallback);
        if (!list.empty()) {
            names.assign(list.begin(), list.end());
        }
        return;
    }
    for (std::size_t row = 0; row < read.size(); ++row) {
        if (read[row]) {
            ReplaceUnknownName(key, *read[row], row, known, fallback);
        }
    }
    names = std::move(read);
}

void Columns::ReplaceUnknownName(std::string_view key, std::string& name, std::size_t row,
                                 std::span<const std::string> known, std::span<const std::string> fallback) const {
    if (known.empty() || fallback.empty() || std::ranges::find(known, name) != known.end()) {
        return;
    }
    std::string used = fallback[std::min(row, fallback.size() - 1)];
    _parser.Send(fmt::format("{}{} of {}, row {}: {} is not known. {} is used instead.", _prefix, key, _fileName,
                             ValueRowIndex + row, name, used));
    name = std::move(used);
}

Columns Columns::WithPrefix(std::string_view prefix) const {
    Columns nested = *this;
    nested._prefix.insert(0, prefix);
    return nested;
}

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

const std::string* Columns::ScalarCell(std::string_view key) const {
    const std::optional<std::size_t> column = FindColumn(key);
    if (!column || IsBlank(_rows[ValueRowIndex][*column])) {
        return nullptr;
    }
    return &_rows[ValueRowIndex][*column];
}

std::vector<std::string_view> Columns::ColumnCells(std::string_view key, int maxRows, std::string_view subject) const {
    std::vector<std::string_view> cells;
    const std::optional<std::size_t> column = FindColumn(key);
    for (std::size_t row = ValueRowIndex; column && row < _rows.size(); ++row) {
        if (*column >= _rows[row].size()) {
            throw std::invalid_argument(fmt::format("Row {} of {} ends before column {}.", row, _fileName, key));
        }
        if (IsBlank(_rows[row][*column])) {
            break;
        }
        cells.push_back(_rows[row][*column]);
    }

    CutToMaxRows(cells, maxRows, subject);
    return cells;
}

std::vector<std::optional<std::string_view>> Columns::TableCells(std::string_view key, int maxRows) const {
    std::vector<std::optional<std::string_view>> cells;
    const std::optional<std::size_t> column = FindColumn(key);
    bool isList = true;
    for (std::size_t row = ValueRowIndex; column && row < _rows.size(); ++row) {
        // Up to the first blank cell the table is a list, and a short row there is the same fault.
        if (*column >= _rows[row].size() && isList) {
            throw std::invalid_argument(fmt::format("Row {} of {} ends before column {}.", row, _fileName, key));
        }
        const bool hasCell = *column < _rows[row].size() && !IsBlank(_rows[row][*column]);
        isList = isList && hasCell;
        cells.push_back(hasCell ? std::optional(std::string_view(_rows[row][*column])) : std::nullopt);
    }
    while (!cells.empty() && !cells.back()) {
        cells.pop_back();
    }
    CutToMaxRows(cells, maxRows, "Array");
    return cells;
}

void Columns::ReportCell(std::string_view key, int valueRow, std::string_view instead) const {
    const std::optional<std::size_t> column = FindColumn(key);
    const std::size_t row = ValueRowIndex + static_cast<std::size_t>(std::max(valueRow, 0));
    const bool hasCell = column && row < _rows.size() && *column < _rows[row].size();
    _parser.Send(fmt::format("{}: {} in row {} reads \"{}\"; {}.", _fileName, key, row,
                             hasCell ? std::string_view(_rows[row][*column]) : "", instead));
}

template <class Cell>
void Columns::CutToMaxRows(std::vector<Cell>& cells, int maxRows, std::string_view subject) const {
    if (std::ssize(cells) > maxRows) {
        _parser.Send(fmt::format("{0} contains {1} elements, but it has range of {2} elements. Only {2} were parsed.",
                                 subject, cells.size(), maxRows));
        cells.resize(static_cast<std::size_t>(maxRows));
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
        if (fileName.starts_with(candidate.filePrefix) &&
            (best == nullptr || candidate.filePrefix.size() > best->filePrefix.size())) {
            best = &candidate;
        }
    }
    return best;
}

const ConfigurationClass* ConfigurationClass::Of(const IConfiguration& record) {
    const auto found = std::ranges::find_if(
        KnownClasses(), [&](const ConfigurationClass& candidate) { return *candidate.type == typeid(record); });
    return found != KnownClasses().end() ? &*found : nullptr;
}

} // namespace quayvale::state
