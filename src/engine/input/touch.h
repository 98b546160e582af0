#pragma once

#include "engine/core/math.h"

namespace quayvale::inline engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen in one frame. Positions are pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    Vec2 position{};
    Vec2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

} // namespace quayvale::inline engine
