/*
 * Reads the happy-hour sheet and turns its rows into windows. `Describe` maps the columns, reports
 * blank cells and then removes rows that overlap an earlier one of the same id. `GetConfigData`
 * later parses what remains, skipping rows that lack an id or a readable date. The four columns
 * are parallel lists, so one row index must mean the same window in each of them.
 */
#include "economy/happy_hour/happy_hour_config.h"

#include "engine/core/log.h"
#include "state/config/columns.h"
#include "state/config/rows.h"

namespace quayvale::economy {

namespace {

const state::ConfigurationType<IHappyHourConfig> happyHourSheet("Happy_Hour_Config");

std::optional<Ticks> ParseDate(std::string_view text) {
    constexpr std::string_view Form = "0000-00-00T00:00";
    const auto fits = [](char given, char form) { return form == '0' ? given >= '0' && given <= '9' : given == form; };
    // Lengths must match too, with a digit wherever the form has a 0: "2030-03-01T10:00" fits,
    // while "2030-3-1T10:00" and a time with seconds do not.
    if (!std::ranges::equal(text, Form, fits)) {
        return std::nullopt;
    }
    const auto number = [&](int from, int digits) {
        // The parse result is used unchecked because the comparison above has proved these
        // characters to be digits.
        return static_cast<int>(*ParseInteger(text.substr(from, digits)));
    };
    return CalendarTime{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2)}.ToTicks();
}

/// Windows may share an id, one a season say, but two of one id at once would open it twice, with two countdowns and
/// two closings: the later row is reported and left out.
void LeaveOutRepeatedWindows(IHappyHourConfig& sheet, const state::Columns& columns) {
    std::vector<std::tuple<std::string, Ticks, Ticks, int>> kept;
    std::vector<int> repeated;
    for (int row = 0; row < state::RowCount(sheet.HappyHourId, sheet.StartDate, sheet.EndDate, sheet.Requirement);
         ++row) {
        const std::optional<std::string> id = state::CellAt(sheet.HappyHourId, row);
        const std::optional<Ticks> start = ParseDate(state::CellAt(sheet.StartDate, row).value_or(""));
        const std::optional<Ticks> end = ParseDate(state::CellAt(sheet.EndDate, row).value_or(""));
        // Such a row yields no window in `GetConfigData`, so it must not push out a later one
        // either.
        if (!id || !start || !end) {
            continue;
        }
        const auto overlapped = std::ranges::find_if(kept, [&](const auto& window) {
            // The comparisons are strict, so windows may touch: after 10:00 to 12:00, one from
            // 12:00 to 14:00 stays and one from 11:00 to 13:00 goes.
            return std::get<0>(window) == *id && *start < std::get<2>(window) && std::get<1>(window) < *end;
        });
        // Only kept windows count. If B overlaps A and is left out, a C that overlaps only B
        // stays.
        if (overlapped == kept.end()) {
            kept.emplace_back(*id, *start, *end, row);
            continue;
        }
        columns.ReportCell("HappyHourId", row,
                           fmt::format("the window of row {} has that id at that time, and only that one is used",
                                       state::Columns::ValueRowIndex + std::get<3>(*overlapped)));
        repeated.push_back(row);
    }
    // Erases from the last row up so that the remaining indexes stay right: with rows 2 and 5,
    // removing 2 first would turn 5 into 4.
    for (auto row = repeated.rbegin(); row != repeated.rend(); ++row) {
        for (std::vector<std::optional<std::string>>* column :
             {&sheet.HappyHourId, &sheet.StartDate, &sheet.EndDate, &sheet.Requirement}) {
            // A column may be shorter than the sheet's longest, and then has no cell to remove.
            if (*row < std::ssize(*column)) {
                column->erase(column->begin() + *row);
            }
        }
    }
}

} // namespace

void IHappyHourConfig::Describe(state::Columns& columns) {
    columns("HappyHourId", HappyHourId);
    columns("HappyHourStartDate", StartDate);
    columns("HappyHourEndDate", EndDate);
    columns("HappyHourRequirement", Requirement);
    for (int row = 0; row < state::RowCount(HappyHourId, StartDate, EndDate, Requirement); ++row) {
        for (const auto& [key, column] : {std::pair{"HappyHourId", &HappyHourId},
                                          {"HappyHourStartDate", &StartDate},
                                          {"HappyHourEndDate", &EndDate}}) {
            if (!state::CellAt(*column, row)) {
                columns.ReportCell(key, row, "the window of that row is left out");
                // One report a row is enough. A blank requirement is valid and so not checked
                // here.
                break;
            }
        }
    }
    // Comes last because it removes rows, after which the reports above would name the wrong ones.
    LeaveOutRepeatedWindows(*this, columns);
}

std::vector<HappyHourData> IHappyHourConfig::GetConfigData() const {
    std::vector<HappyHourData> windows;
    for (int row = 0; row < state::RowCount(HappyHourId, StartDate, EndDate, Requirement); ++row) {
        const std::optional<std::string> id = state::CellAt(HappyHourId, row);
        const std::optional<Ticks> start = ParseDate(state::CellAt(StartDate, row).value_or(""));
        const std::optional<Ticks> end = ParseDate(state::CellAt(EndDate, row).value_or(""));
        if (id && start && end) {
            windows.push_back({*id, *start, *end, state::CellAt(Requirement, row)});
        } else if (id && state::CellAt(StartDate, row) && state::CellAt(EndDate, row)) {
            // Reached only when all three cells are filled in but a date does not parse;
            // `Describe` has already reported blank ones.
            Log::Error("{}: The dates of row {} cannot be read. It is skipped.", FileName, row);
        }
    }
    return windows;
}

} // namespace quayvale::economy
