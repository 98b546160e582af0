#pragma once

#include <string>

namespace quayvale::playfield {

/// One row of figures on an upgrade card.
struct UpdateItemParam {
    std::string IconId;
    float CurrentValue = 0;
    /// After the next upgrade.
    float BoostedValue = 0;
    /// At the first and at the last level, whichever of the two is the larger number.
    float MinimumValue = 0;
    float MaximumValue = 0;
    /// For a row of earnings, the code of the currency that the entity pays at its present level: the row shows that
    /// currency rather than its stat's own unit. Empty for every other row.
    std::string CurrencyCode;
};

} // namespace quayvale::playfield
