#pragma once

#include "engine/core/math.h"

namespace quayvale::tutorial {
class Stage;
}

namespace quayvale::driver {

class Driver;
class Hands;

/// Does what the tutorial's hand shows, knowing nothing but where the hand is. A hand in the wrong place gets it
/// nowhere.
class Pupil {
public:
    Pupil(Driver& driver, Hands& hands, const tutorial::Stage& stage) : _driver(driver), _hands(hands), _stage(stage) {}

    /// False if there is no hand to follow, or if it shows a drag that starts under the interface, which the player
    /// then makes in a way of their own.
    bool FollowHand();

private:
    bool IsDemonstrating() const;
    bool ImitateDrag();

    Driver& _driver;
    Hands& _hands;
    const tutorial::Stage& _stage;
};

} // namespace quayvale::driver
