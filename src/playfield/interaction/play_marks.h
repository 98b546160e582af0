#pragma once

#include "engine/core/math.h"

#include <vector>

namespace quayvale::playfield {

/// Something that the player plays with on the site, as the main camera draws it now.
struct PlayMark {
    /// In pixels: the box that a finger finds it by.
    Rect rect;
    /// Cargo that the player can pick up; otherwise a place where cargo is put down.
    bool isCargo = false;
};

/// What the player can drag on the site, and what they drop it on, wherever it lies on screen. What a finger or a crane
/// carries now is left out: it follows the finger.
std::vector<PlayMark> PlayMarksOnScreen();

} // namespace quayvale::playfield
