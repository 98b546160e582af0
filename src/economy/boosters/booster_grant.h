#pragma once

#include "state/boosters/booster_signals.h"

namespace quayvale::economy {

/// The two signals by which a seller gives the player a booster and starts it. Make it a member, with `{this}`.
class BoosterGrant {
public:
    explicit BoosterGrant(Injectable* owner) : _add(owner), _activate(owner) {}

    /// The booster runs after any of its kind that the player has already.
    void Give(double multiplier, Ticks duration, state::BoosterType type) const {
        _add->Dispatch(multiplier, duration, type);
        _activate->Dispatch(multiplier, type);
    }

private:
    Inject<state::AddBoosterSignal> _add;
    Inject<state::ActivateBoosterSignal> _activate;
};

} // namespace quayvale::economy
