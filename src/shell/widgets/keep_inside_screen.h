#pragma once

#include "engine/core/math.h"

namespace quayvale::shell {

/// How far, in pixels, an element that hangs over the playfield must move sideways to lie within the sides of the safe
/// area, keeping this margin. Once its middle is more than a quarter of its width beyond an edge, the element slides
/// out after it, and it stays where it is once its middle is half its width out: a label never stands for what is far
/// off the screen.
float SidewaysIntoSafeArea(const Rect& element, float margin);

} // namespace quayvale::shell
