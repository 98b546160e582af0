#pragma once

#include "engine/core/enum.h"

namespace quayvale::economy {

/// What operating time is paid with. `Free` costs a rewarded video.
BOOST_DEFINE_ENUM_CLASS(CostType, SoftCurrency, HardCurrency, Free)

} // namespace quayvale::economy
