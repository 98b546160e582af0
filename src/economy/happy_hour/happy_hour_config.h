#pragma once

#include "economy/happy_hour/happy_hour.h"
#include "state/config/configuration.h"

namespace quayvale::economy {

/// The columns of "Happy_Hour_Config". Dates are written "2030-03-01T10:00", in UTC.
struct IHappyHourConfig final : state::IConfigurationSingleton {
    void Describe(state::Columns& columns) override;

    /// The windows in row order. One that lacks its id or a date, or has an unreadable date, is reported and left out.
    std::vector<HappyHourData> GetConfigData() const;

    std::vector<std::optional<std::string>> HappyHourId;
    std::vector<std::optional<std::string>> StartDate;
    std::vector<std::optional<std::string>> EndDate;
    /// A row with a blank cell has none.
    std::vector<std::optional<std::string>> Requirement;
};

} // namespace quayvale::economy
