#pragma once

namespace quayvale::shell {

/// Lets expensive per-frame work run only now and then. The pauses are random, so that many users spread over frames.
class TimeUpdateLoopExecutionLimitter {
public:
    TimeUpdateLoopExecutionLimitter(float shortestPause, float longestPause)
        : _randomTimeMin(shortestPause), _randomTimeMax(longestPause) {}

    /// True when it is time for the work, which it is at the first call.
    bool UpdateCheck(float deltaTime);

private:
    float _randomTimeMin;
    float _randomTimeMax;
    float _remainingTime = 0;
};

} // namespace quayvale::shell
