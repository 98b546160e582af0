#pragma once

#include "framework/mvc/instance_provider.h"
#include "state/config/cell_parser.h"
#include "state/config/configuration.h"
#include "state/config/level_index_collection.h"

#include <map>
#include <set>
#include <span>

// How a record is tied to its sheet. It derives from `IConfigurationSingleton`, and its source file says:
//
//     void HarborConfiguration::Describe(Columns& columns) {
//         columns("BerthCount", BerthCount, {.clampMin = 1, .clampMax = 3}); // one value, from the first row of values
//         columns("ShipLevel", Levels);                                      // a `LevelIndexCollection`
//         columns("ShipSpeed", Speed, {.order = Order::Increasing});         // a vector: down to the last filled cell
//         columns("ShipPrice", Price);                                       // vectors of `Currency`: "SC5;HC1"
//         Drone.Describe(columns);                                           // a struct with a `Describe` of its own
//     }
//
// A sheet whose rows each describe one thing, such as a company, reads its columns as vectors of `std::optional`:
// such a column runs past a blank cell, which stands for a value that its row lacks, so that rows stay together.
//
//     const ConfigurationType<HarborConfiguration> harborSheet("Segment_Harbor_Config");

namespace quayvale::state {

/// A sheet as a record sees it. A column that the sheet lacks leaves its member as it was, but in a fetched sheet it
/// takes the built-in sheet's column, with one report. Faulty values are reported and mended; a fault in the sheet's
/// structure throws.
///
/// A cell that cannot be read takes a value that the game can play, within the column's rules, and is reported once.
/// For a fetched sheet that is the same cell of the built-in sheet, if that one reads; else the row above, and in the
/// first row the member's own value, or no value at all for a column without one. A blank cell inside a column, with
/// filled cells below it, is mended in the same way, while a blank one after the last filled cell ends the column. A
/// blank scalar keeps its member's value, and a fetched sheet's empty column is the built-in one. In a table a cell
/// belongs to its row alone: one that cannot be read, and in a fetched sheet a blank one of a row that holds
/// something, takes the built-in cell, or leaves its row without a value.
class Columns {
public:
    using Rows = std::vector<std::vector<std::string>>;

    static constexpr std::size_t ParameterRowIndex = 0;
    static constexpr std::size_t ValueRowIndex = 4;

    /// The rows must outlive this. `builtIn` are the rows of the built-in sheet of the same name, when this one was
    /// fetched to be laid over it.
    Columns(const Rows& rows, std::string fileName, CellParser::Report report, const Rows* builtIn = nullptr);

    template <class T>
    void operator()(std::string_view key, T& value, const RulesFor<T>& rules = {}) {
        const std::optional<std::size_t> column = FindColumn(key);
        if (!column) {
            TakeLeftOutColumn(key, value, rules);
            return;
        }
        const std::string& text = _rows[ValueRowIndex][*column];
        const bool isBlank = IsBlank(text);
        const T* noRowAbove = nullptr;
        if (T parsed{}; !isBlank && _parser.Parse(text, parsed, rules, noRowAbove)) {
            value = std::move(parsed);
        } else if (std::optional<T> builtIn = ReadBuiltIn<T>(key, 0, rules, noRowAbove)) {
            value = std::move(*builtIn);
            ReportStandIn(key, 0, isBlank ? "" : _parser.Failure(), CellText(value));
        } else if (!isBlank) {
            CellParser::Fit<T>(value, rules, nullptr);
            _guessed->emplace(_prefix + std::string(key), 0);
            ReportStandIn(key, 0, _parser.Failure(), CellText(value));
        }
    }

    template <class T>
    void operator()(std::string_view key, std::vector<T>& values, const RulesFor<T>& rules = {}) {
        ReadList(key, values, rules, [this](std::string_view) { return _parser.Failure(); });
    }

    /// A column of a table, from the first row of values to its last filled cell.
    template <class T>
    void operator()(std::string_view key, std::vector<std::optional<T>>& values, const RulesFor<T>& rules = {}) {
        if (!FindColumn(key)) {
            TakeLeftOutTableColumn(key, values, rules);
            return;
        }
        const std::vector<std::optional<std::string_view>> cells = TableCells(key);
        std::size_t end = cells.size();
        while (end > 0 && !cells[end - 1] && (IsBlankRow(end - 1) || !FilledBuiltInCell(key, end - 1))) {
            --end;
        }
        end = CutToMaxRows(end, rules.maxRows, "Array");

        std::vector<std::optional<T>> column;
        for (std::size_t row = 0; row < end; ++row) {
            const T* previous = Last(column);
            T parsed{};
            if (cells[row] && _parser.Parse(*cells[row], parsed, rules, previous)) {
                column.emplace_back(std::move(parsed));
                continue;
            }
            std::optional<T> builtIn =
                cells[row] || !IsBlankRow(row) ? ReadBuiltIn<T>(key, row, rules, previous) : std::nullopt;
            if (builtIn) {
                ReportStandIn(key, row, cells[row] ? _parser.Failure() : "", CellText(*builtIn));
            } else if (cells[row]) {
                ReportStandIn(key, row, _parser.Failure(), "");
                LogNoValue(TypeName<T>());
            }
            column.push_back(std::move(builtIn));
        }
        values = std::move(column);
    }

    void operator()(std::string_view key, LevelIndexCollection& levels, const RulesFor<int>& rules = {});

    /// A number of things that are made or kept, such as the models that a template has: always within the rules,
    /// even where the member's own value is not, which a sheet without the column keeps without a report.
    void Count(std::string_view key, int& count, const RulesFor<int>& rules);
    void Count(std::string_view key, std::vector<int>& counts, const RulesFor<int>& rules);

    /// Names that are looked up in a list, such as cargo types. A name that `known` lacks takes the same row of
    /// `fallback`, or its last, and a column without any name takes all of `fallback`; each is reported, but for a
    /// sheet that lacks the column. An empty `known` lets every name pass.
    void Names(std::string_view key, std::vector<std::string>& names, std::span<const std::string> known,
               std::span<const std::string> fallback);
    /// The same for a column of a table, whose blank cells stay without a name.
    void Names(std::string_view key, std::vector<std::optional<std::string>>& names, std::span<const std::string> known,
               std::span<const std::string> fallback);

    /// The same sheet, for a nested record whose keys all begin with `prefix`. An inner prefix comes first.
    Columns WithPrefix(std::string_view prefix) const;

    /// Whether the sheet has the column, with room for a value.
    bool Has(std::string_view key) const { return FindColumn(key).has_value(); }
    /// Whether a cell could not be read, nor be taken from the built-in sheet, and holds a guess in its stead: the
    /// row above, or the member's own value. Something that pays by it had better not be offered.
    bool IsGuessed(std::string_view key, int valueRow) const {
        return _guessed->contains({_prefix + std::string(key), static_cast<std::size_t>(std::max(valueRow, 0))});
    }
    /// Reads the column of the built-in sheet that this fetched one is laid over, for a record that can tell a value it
    /// cannot build from, such as a name that no template has. Without a built-in sheet, or its column, `value` stays
    /// as it was and the answer is false.
    template <class T, class... Rules>
    bool ReadBuiltInColumn(std::string_view key, T& value, const Rules&... rules) {
        if (!_builtIn || !_builtIn->Has(key)) {
            return false;
        }
        try {
            (*_builtIn)(key, value, rules...);
            return true;
        } catch (const std::exception&) {
            // The built-in sheet was bound before this one, so it has no fault of structure.
            return false;
        }
    }
    /// For a cell that a record cannot build from, and mends or does without: reported as the faults of cells are,
    /// with where it is, what it holds and what is done `instead`. Rows count from the first row of values.
    void ReportCell(std::string_view key, int valueRow, std::string_view instead) const;
    /// For a fault that lies in several cells of a row together, and what is done instead, in one report.
    void ReportRow(int valueRow, std::string_view fault) const;

    /// The rows of a column of ids, each of which names one thing, that repeat the id of a row above them, each
    /// reported: the first row of an id stands. A row without an id repeats nothing.
    template <class Id>
    std::set<std::size_t> RepeatedRows(std::string_view key, const std::vector<Id>& ids) const {
        std::map<std::string, std::size_t> first;
        std::set<std::size_t> repeated;
        for (std::size_t row = 0; row < ids.size(); ++row) {
            const std::string* id = nullptr;
            if constexpr (std::is_same_v<Id, std::string>) {
                id = &ids[row];
            } else if (ids[row]) {
                id = &*ids[row];
            }
            if (id == nullptr) {
                continue;
            }
            if (const auto [at, isFirst] = first.emplace(*id, row); !isFirst) {
                repeated.insert(row);
                ReportCell(key, static_cast<int>(row),
                           fmt::format("row {} has that id, and only that row is used", ValueRowIndex + at->second));
            }
        }
        return repeated;
    }

    /// Leaves out the rows that repeat an id, in the column of ids and in each of the others that go with it.
    template <class Id, class... Others>
    void KeepFirstOfEachId(std::string_view key, std::vector<Id>& ids, std::vector<Others>&... others) const {
        const std::set<std::size_t> repeated = RepeatedRows(key, ids);
        for (auto row = repeated.rbegin(); row != repeated.rend(); ++row) {
            const auto leaveOut = [row = *row](auto& column) {
                if (row < column.size()) {
                    column.erase(column.begin() + static_cast<std::ptrdiff_t>(row));
                }
            };
            leaveOut(ids);
            (leaveOut(others), ...);
        }
    }

private:
    /// `Cause` answers why a cell that is not blank cannot be read, from its text.
    template <class T, class Cause>
    void ReadList(std::string_view key, std::vector<T>& values, const RulesFor<T>& rules, Cause cause) {
        const std::vector<std::optional<std::string_view>> cells = ListCells(key, rules.maxRows, "Array");
        if (cells.empty()) {
            TakeBuiltInColumn(key, values, rules);
            return;
        }
        std::vector<T> column;
        std::optional<T> last;
        for (std::size_t row = 0; row < cells.size(); ++row) {
            const T* previous = last ? &*last : nullptr;
            if (T parsed{}; cells[row] && _parser.Parse(*cells[row], parsed, rules, previous)) {
                last = std::move(parsed);
            } else {
                std::optional<T> builtIn = ReadBuiltIn<T>(key, row, rules, previous);
                if (!builtIn) {
                    _guessed->emplace(_prefix + std::string(key), row);
                }
                last = builtIn ? std::move(*builtIn) : Guess(row, values, rules, previous);
                ReportStandIn(key, row, cells[row] ? cause(*cells[row]) : "", CellText(*last));
            }
            column.push_back(*last);
        }
        values = std::move(column);
    }

    /// The row above, or in the first row the member's own, or nothing at all: no time, no count beyond the least
    /// allowed, no money.
    template <class T>
    static T Guess(std::size_t row, const std::vector<T>& own, const RulesFor<T>& rules, const T* previous) {
        if (previous != nullptr) {
            return *previous;
        }
        T value{};
        if (row < own.size()) {
            value = own[row];
        } else if constexpr (std::is_same_v<T, Currency>) {
            value = Currency::FallbackCurrency();
        } else if constexpr (std::is_same_v<T, std::vector<Currency>>) {
            value = Currency::FallbackCurrencyArray();
        }
        CellParser::Fit<T>(value, rules, nullptr);
        return value;
    }

    template <class T>
    std::optional<T> ReadBuiltIn(std::string_view key, std::size_t row, const RulesFor<T>& rules,
                                 const T* previous) const {
        const std::optional<std::string_view> text = FilledBuiltInCell(key, row);
        return text ? ReadQuietly<T>(*text, rules, previous) : std::nullopt;
    }

    /// The built-in sheet was bound before, and has told of its own faults.
    template <class T>
    std::optional<T> ReadQuietly(std::string_view text, const RulesFor<T>& rules, const T* previous) const {
        T value{};
        try {
            return _quiet.Parse(text, value, rules, previous) ? std::optional(std::move(value)) : std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    /// For a column of a fetched sheet that is empty, or that the sheet leaves out.
    template <class Column, class Rules>
    void TakeBuiltInColumn(std::string_view key, Column& values, const Rules& rules) {
        if (!FindColumn(key)) {
            TakeLeftOutColumn(key, values, rules);
            return;
        }
        if (!_builtIn || _builtIn->ListCells(key, rules.maxRows, "").empty()) {
            return;
        }
        try {
            (*_builtIn)(key, values, rules);
            _parser.Send(
                fmt::format("{}{} of {} is empty. The built-in column is used instead.", _prefix, key, _fileName));
        } catch (const std::exception&) {
            // The built-in sheet was bound before this one, so it has no fault of structure.
        }
    }

    /// A fetched sheet that leaves out a column of its built-in sheet, or its key, or the room for its first value,
    /// says nothing of it: a price would be free and a list of levels empty, so the built-in column stands in.
    template <class T, class Rules>
    bool TakeLeftOutColumn(std::string_view key, T& value, const Rules& rules) {
        if (!_builtIn || !_builtIn->FindColumn(key)) {
            return false;
        }
        T builtIn = value;
        try {
            (*_builtIn)(key, builtIn, rules);
        } catch (const std::exception&) {
            // The built-in sheet was bound before this one, so it has no fault of structure.
            return false;
        }
        value = std::move(builtIn);
        ReportLeftOut(key);
        return true;
    }

    /// In a table the built-in column stands in for the rows that this sheet fills, and for no others.
    template <class T>
    void TakeLeftOutTableColumn(std::string_view key, std::vector<std::optional<T>>& values, const RulesFor<T>& rules) {
        std::vector<std::optional<T>> builtIn;
        if (!TakeLeftOutColumn(key, builtIn, rules)) {
            return;
        }
        std::size_t rows = 0;
        for (std::size_t row = 0; row < builtIn.size(); ++row) {
            if (IsBlankRow(row)) {
                builtIn[row].reset();
            } else {
                rows = row + 1;
            }
        }
        builtIn.resize(rows);
        values = std::move(builtIn);
    }

    template <class T>
    static const T* Last(const std::vector<std::optional<T>>& column) {
        for (auto cell = column.rbegin(); cell != column.rend(); ++cell) {
            if (*cell) {
                return &**cell;
            }
        }
        return nullptr;
    }

    static bool IsBlank(std::string_view cell) { return Trim(cell).empty(); }

    std::optional<std::size_t> FindColumn(std::string_view key) const;
    /// Every row of values, a blank cell or a row too short for the column as nothing. A short row before the first
    /// blank cell throws: it ends a list, and the rows below would be read as the wrong ones.
    std::vector<std::optional<std::string_view>> TableCells(std::string_view key) const;
    /// Down to the last filled cell, a blank one above it being a hole.
    std::vector<std::optional<std::string_view>> ListCells(std::string_view key, int maxRows,
                                                           std::string_view subject) const;
    std::optional<std::string_view> FilledCell(std::string_view key, std::size_t valueRow) const;
    std::optional<std::string_view> FilledBuiltInCell(std::string_view key, std::size_t valueRow) const;
    bool IsBlankRow(std::size_t valueRow) const;
    /// `cause` is empty for a blank cell, and `used` for a cell of a table that is left without a value.
    void ReportStandIn(std::string_view key, std::size_t valueRow, std::string_view cause, std::string_view used) const;
    /// A name that `known` lacks becomes the same row of `fallback`, or its last, and is reported.
    void ReplaceUnknownName(std::string_view key, std::string& name, std::size_t row,
                            std::span<const std::string> known, std::span<const std::string> fallback) const;
    std::size_t CutToMaxRows(std::size_t rows, int maxRows, std::string_view subject) const;
    void LogNoValue(std::string_view type) const;
    /// Once for each column, however often a record reads it.
    void ReportLeftOut(std::string_view key) const;

    const Rows& _rows;
    std::string _fileName;
    CellParser _parser;
    CellParser _quiet;
    std::map<std::string_view, std::size_t> _keys;
    std::string _prefix;
    /// The built-in sheet of the same name, read quietly.
    std::shared_ptr<Columns> _builtIn;
    /// Shared with the nested records' views of the sheet.
    std::shared_ptr<std::set<std::pair<std::string, std::size_t>>> _guessed =
        std::make_shared<std::set<std::pair<std::string, std::size_t>>>();
    /// The columns that the built-in sheet stands in for, shared so too.
    std::shared_ptr<std::set<std::string>> _leftOut = std::make_shared<std::set<std::string>>();
};

/// What the loader knows of a class of record.
struct ConfigurationClass {
    /// The class takes every sheet whose name begins with this.
    std::string_view filePrefix;
    const std::type_info* type = nullptr;
    std::shared_ptr<IConfiguration> (*create)() = nullptr;
    void (*bind)(IInjectionBinder& binder, const std::shared_ptr<IConfiguration>& record) = nullptr;

    static void Add(const ConfigurationClass& added);
    /// Of two classes that would take the file, the one with the longer prefix.
    static const ConfigurationClass* ForFile(std::string_view fileName);
    static const ConfigurationClass* Of(const IConfiguration& record);
};

/// Makes a record known to the loader. It is injected as its own class, and as any of its bases in `AlsoBoundAs`.
template <class Record, class... AlsoBoundAs>
class ConfigurationType {
public:
    explicit ConfigurationType(std::string_view filePrefix) {
        ConfigurationClass::Add({filePrefix, &typeid(Record), &Create, &Bind});
    }

private:
    static std::shared_ptr<IConfiguration> Create() { return std::make_shared<Record>(); }

    static void Bind(IInjectionBinder& binder, const std::shared_ptr<IConfiguration>& record) {
        Rebind<Record>(binder, record);
        (Rebind<AlsoBoundAs>(binder, record), ...);
    }

    template <class Key>
    static void Rebind(IInjectionBinder& binder, const std::shared_ptr<IConfiguration>& record) {
        binder.Unbind<Key>();
        binder.Bind<Key>().ToValue(std::static_pointer_cast<Record>(record)).CrossContext();
    }
};

} // namespace quayvale::state
