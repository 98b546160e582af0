#pragma once

#include "cargo/core/cargo_fwd.h"

namespace quayvale::state {
enum class CurrencySourceContext;
} // namespace quayvale::state

namespace quayvale::cargo {

/// Holds back the display of each payment for a few frames. The money itself is credited at once.
class ICargoRewardController {
public:
    virtual ~ICargoRewardController() = default;

    virtual void Update() = 0;
};

/// The context in which a station pays for cargo that reached it this way.
state::CurrencySourceContext RewardContextOf(state::DragType dragType);

} // namespace quayvale::cargo
