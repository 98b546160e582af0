/*
 * Counts a pause down by frame time and draws the next one at random when it runs out.
 */
#include "shell/loop/execution_limiter.h"

#include "engine/core/random.h"

namespace quayvale::shell {

bool TimeUpdateLoopExecutionLimitter::UpdateCheck(float deltaTime) {
    _remainingTime -= deltaTime;
    if (_remainingTime > 0) {
        return false;
    }
    // The overshoot is dropped: with 0.1 left and a delta of 0.3, the new pause still starts
    // whole.
    _remainingTime = Random::Shared().Range(_randomTimeMin, _randomTimeMax);
    return true;
}

} // namespace quayvale::shell
