#pragma once

#include "engine/core/enum.h"

#include <functional>
#include <string>

namespace quayvale::economy {

/// Tells a parameter indicator what to show of one stat.
struct ParameterBinding {
    enum class Type { Integer, Seconds, Hours, IdleCash, Cash, CashPerSecond, Float, CargoMin, Percents };

    std::string NameKey;
    Type FormatType = Type::Integer;
    /// Takes the level index.
    std::function<double(int)> GetValue;
    std::function<bool()> GetLocked;
};

} // namespace quayvale::economy
