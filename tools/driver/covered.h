#pragma once

#include "engine/core/math.h"

#include <nlohmann/json.hpp>

namespace quayvale::driver {

/// For each element placed over the playfield, what it covers of what a player must read or tap: every text and
/// control that can be seen, the numbers painted on the site and the other placed elements, found from what is drawn
/// and not from what the placement is told to keep clear of. An element is judged where it comes to rest. What a mark
/// lets an element stand over, it may cover; what is drawn in front of it, it does not.
nlohmann::ordered_json Covered();

/// How much `a` covers of `b`, in square pixels, as `Covered` counts it: nothing where they overlap by no more than a
/// pixel's rounding either way, or where two edges meet.
float CoveredPixels(const Rect& a, const Rect& b);

} // namespace quayvale::driver
