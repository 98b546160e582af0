#pragma once

#include "framework/mvc/instance_provider.h"
#include "state/config/cell_parser.h"
#include "state/config/configuration.h"
#include "state/config/level_index_collection.h"

#include <map>
#include <span>

// How a record is tied to its sheet. It derives from `IConfigurationSingleton`, and its source file says:
//
//     void HarborConfiguration::Describe(Columns& columns) {
//         columns("BerthCount", BerthCount, {.min = 1, .max = 3});  // one value, from the first row of values
//         columns("ShipLevel", Levels);                             // a `LevelIndexCollection`
//         columns("ShipSpeed", Speed, {.order = Order::Increasing}); // a vector: down to the first blank cell
//         columns("ShipPrice", Price);                              // vectors of `Currency`: cells like "SC5;HC1"
//         Drone.Describe(columns);                                  // any struct with a `Describe` of its own
//     }
//
// A sheet whose rows each describe one thing, such as a company, reads its columns as vectors of `std::optional`:
// such a column runs past a blank cell, which stands for a value that its row lacks, so that rows stay together.
//
//     const ConfigurationType<HarborConfiguration> harborSheet("Segment_Harbor_Config");

namespace quayvale::state {

/// A sheet as a record sees it. A column that the sheet lacks, or that is blank, leaves its member as it was.
/// Faulty values are reported and mended; a fault in the sheet's structure throws.
class Columns {
public:
    using Rows = std::vector<std::vector<std::string>>;

    static constexpr std::size_t ParameterRowIndex = 0;
    static constexpr std::size_t ValueRowIndex = 4;

    /// The rows must outlive this.
    Columns(const Rows& rows, std::string fileName, CellParser::Report report);

    template <class T>
    void operator()(std::string_view key, T& value, const RulesFor<T>& rules = {}) {
        const std::string* text = ScalarCell(key);
        if (T parsed{}; text != nullptr && ParseCell<T>(*text, parsed, rules, nullptr)) {
            value = std::move(parsed);
        }
    }

    template <class T>
    void operator()(std::string_view key, std::vector<T>& values, const RulesFor<T>& rules = {}) {
        std::vector<T> column;
        std::optional<T> previous;
        for (const std::string_view text : ColumnCells(key, rules.maxRows, "Array")) {
            T parsed{};
            if (!ParseCell<T>(text, parsed, rules, previous ? &*previous : nullptr)) {
                return;
            }
            column.push_back(parsed);
            previous = std::move(parsed);
        }
        if (!column.empty()) {
            values = std::move(column);
        }
    }

    /// A column of a table, from the first row of values to its last filled cell. A blank cell, or one that cannot be
    /// read, leaves its row without a value.
    template <class T>
    void operator()(std::string_view key, std::vector<std::optional<T>>& values, const RulesFor<T>& rules = {}) {
        std::vector<std::optional<T>> column;
        std::optional<T> previous;
        for (const std::optional<std::string_view> text : TableCells(key, rules.maxRows)) {
            T parsed{};
            if (text && ParseCell<T>(*text, parsed, rules, previous ? &*previous : nullptr)) {
                previous = parsed;
                column.emplace_back(std::move(parsed));
            } else {
                column.emplace_back();
            }
        }
        values = std::move(column);
    }

    void operator()(std::string_view key, LevelIndexCollection& levels, const RulesFor<int>& rules = {});

    /// A number of things that are made or kept, such as the models that a template has. Unlike other numbers, an
    /// unreadable cell stands for the largest count that the rules allow rather than the largest there is. In a column
    /// of counts by level it stands for the row above, and in the first row for the smallest count allowed.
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
    /// For a cell that a record cannot build from, and mends or does without: reported as the faults of cells are,
    /// with where it is, what it holds and what is done `instead`. Rows count from the first row of values.
    void ReportCell(std::string_view key, int valueRow, std::string_view instead) const;

private:
    template <class T>
    bool ParseCell(std::string_view text, T& value, const RulesFor<T>& rules, const T* previous) const {
        const bool hasValue = _parser.Parse(text, value, rules, previous);
        if (!hasValue) {
            LogNoValue(TypeName<T>());
        }
        return hasValue;
    }

    std::optional<std::size_t> FindColumn(std::string_view key) const;
    const std::string* ScalarCell(std::string_view key) const;
    std::vector<std::string_view> ColumnCells(std::string_view key, int maxRows, std::string_view subject) const;
    std::vector<std::optional<std::string_view>> TableCells(std::string_view key, int maxRows) const;
    /// A name that `known` lacks becomes the same row of `fallback`, or its last, and is reported.
    void ReplaceUnknownName(std::string_view key, std::string& name, std::size_t row,
                            std::span<const std::string> known, std::span<const std::string> fallback) const;
    template <class Cell>
    void CutToMaxRows(std::vector<Cell>& cells, int maxRows, std::string_view subject) const;
    void LogNoValue(std::string_view type) const;

    const Rows& _rows;
    std::string _fileName;
    CellParser _parser;
    std::map<std::string_view, std::size_t> _keys;
    std::string _prefix;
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
