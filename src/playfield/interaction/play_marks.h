#pragma once

#include "engine/core/math.h"

#include <unordered_map>
#include <vector>

namespace quayvale::inline engine {
class BoxCollider;
}

namespace quayvale::playfield {

class IDraggableObject;

/// Something that the player plays with on the site, as the main camera draws it now.
struct PlayMark {
    /// In pixels: the box that a finger finds it by.
    Rect rect;
    /// Cargo that the player can pick up; otherwise a place where cargo is put down.
    bool isCargo = false;
};

/// What each box that a finger finds things by was found to be, kept while nothing in the scene gains or loses a
/// component: for one who asks in every frame. It belongs to one scene.
class PlayFinder {
public:
    /// What the player can drag on the site, and what they drop it on, wherever it lies on screen. What a finger or a
    /// crane carries now is left out: it follows the finger.
    std::vector<PlayMark> OnScreen();

private:
    struct Found {
        const IDraggableObject* cargo = nullptr;
        bool isReceiver = false;
    };
    std::unordered_map<const BoxCollider*, Found> _found;
    std::uint64_t _hierarchy = 0;
};

/// The same, asked once.
std::vector<PlayMark> PlayMarksOnScreen();

} // namespace quayvale::playfield
