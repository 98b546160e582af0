#pragma once

#include "engine/core/math.h"

#include <cstdint>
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

/// Which of the boxes that a finger finds things by are pieces of the play, kept while nothing in the scene gains or
/// loses a component and no box starts or stops running: for one who asks in every frame. It belongs to one scene.
class PlayFinder {
public:
    /// What the player can drag on the site, and what they drop it on, wherever it lies on screen. What a finger or a
    /// crane carries now is left out: it follows the finger.
    std::vector<PlayMark> OnScreen();

private:
    /// A box that takes a drag or receives cargo.
    struct Piece {
        const BoxCollider* collider = nullptr;
        const IDraggableObject* cargo = nullptr;
        bool isReceiver = false;
    };
    /// The running boxes that are pieces of the play, in their order; what each is changes only with its components.
    std::vector<Piece> _pieces;
    std::uint64_t _hierarchy = 0;
    std::uint64_t _running = 0;
    bool _isFound = false;
};

/// The same, asked once.
std::vector<PlayMark> PlayMarksOnScreen();

} // namespace quayvale::playfield
