#pragma once

#include "economy/happy_hour/happy_hour.h"
#include "state/config/configuration.h"

namespace quayvale::economy {

/// The columns of "Happy_Hour_Config". Dates are written "2030-03-01T10:00", in UTC.
struct IHappyHourConfig final : state::IConfigurationSingleton {
    void Describe(state::Columns& columns) override;

    /// The windows in row order. One with an unreadable date is reported and left out.
    std::vector<HappyHourData> GetConfigData() const;

    std::vector<std::string> HappyHourId;
    std::vector<std::string> StartDate;
    std::vector<std::string> EndDate;
    /// The rows past its end have none.
    std::vector<std::string> Requirement;
};

} // namespace quayvale::economy
