/*
 * Turns the rows of the booster sheet into boosters that can be offered. The columns are read
 * first, with an entry for each row; the two rows in use are then checked cell by cell, and each
 * becomes a `ProfitBooster` or nothing.
 */
#include "state/boosters/booster_configuration.h"

#include "state/config/columns.h"
#include "state/config/paying_values.h"
#include "state/config/rows.h"
#include "state/model/currency.h"
#include "state/model/enumerations.h"

namespace quayvale::state {

namespace {

constexpr int VideoRow = 0;
constexpr int TutorialRow = 2;

const ConfigurationType<IBoosterConfiguration> boostersSheet("Boosters_Config");

} // namespace

void IBoosterConfiguration::Describe(Columns& columns) {
    columns("BoosterProfitMultiplier", BoosterProfitMultiplier);
    columns("BoosterProfitDuration", BoosterProfitDuration, NotNegative<double>);
    columns("BoosterProfitMaxCount", BoosterProfitMaxCount, NotNegative<int>);
    columns("BoosterCurrencyCode", BoosterCurrencyCode);

    // Has to follow the four reads above, because `BoosterOfRow` takes its cells from the filled
    // vectors.
    VideoBooster = BoosterOfRow(columns, VideoRow);
    TutorialBooster = BoosterOfRow(columns, TutorialRow);
    if (VideoBooster) {
        MaxCount = PayingValue(columns, "BoosterProfitMaxCount", VideoRow, CellAt(BoosterProfitMaxCount, VideoRow), 0,
                               "no booster is offered for a video")
                       .value_or(0);
    }
}

std::optional<ProfitBooster> IBoosterConfiguration::BoosterOfRow(const Columns& columns, int row) const {
    const std::string_view off =
        row == VideoRow ? "no booster is offered for a video" : "the tutorial gives no booster";
    // Both numbers are looked up before any return, so a bad multiplier does not keep the duration
    // from being checked.
    const auto multiplier =
        PayingValue(columns, "BoosterProfitMultiplier", row, CellAt(BoosterProfitMultiplier, row), 1, off);
    const auto seconds = PayingValue(columns, "BoosterProfitDuration", row, CellAt(BoosterProfitDuration, row), 0, off);
    const std::optional<std::string> code = CellAt(BoosterCurrencyCode, row);
    const bool isSoft = code == SoftCurrencyCode;
    // A blank code is an empty optional, which equals neither constant, so it is turned down here
    // as well.
    if (!isSoft && code != HardCurrencyCode) {
        columns.ReportCell("BoosterCurrencyCode", row, off);
        return std::nullopt;
    }
    if (!multiplier || !seconds) {
        return std::nullopt;
    }
    // A row with 2, 3600 and "SC" becomes multiplier 2, 3600 seconds in ticks, and soft currency.
    return ProfitBooster{*multiplier, SecondsToTicks(*seconds),
                         isSoft ? BoosterType::SoftCurrency : BoosterType::HardCurrency};
}

} // namespace quayvale::state
