#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace quayvale::inline engine {
class ShinyEffect;
}

namespace quayvale::shell {

/// Sweeps the shine of its own object, or of the listed ones, with a pause after each sweep.
class ShinyEffectAnimator final : public Component {
public:
    void Describe(Fields& fields) override;

    void Play() { _play = true; }
    /// The sweep that is under way still runs to its end.
    void Stop() { _play = false; }
    /// Still, with the shine at its start and all its sweeps to come, until it is played.
    void Reset();

private:
    enum class State { None, ProcessingShine, Waiting };

    void OnEnabled() override;
    void OnDisabled() override { MoveShine(0); }
    void OnFrame() override;

    void Enter(State state);
    void MoveShine(float location) const;

    float _delay = 1;
    /// Seconds for one sweep.
    float _shineSpeed = 1;
    std::vector<Handle<ShinyEffect>> _shinyEffectComponents;
    bool _useStartDelay = false;
    bool _restartOnEnable = false;
    /// 0 is endless.
    int _loopCount = 0;

    State _state = State::None;
    float _stateTimer = 0;
    bool _play = true;
    int _loopCounter = 0;
};

} // namespace quayvale::shell
