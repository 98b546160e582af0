#pragma once

#include "economy/reputation/reputation_signals.h"
#include "shell/gui/gui_signals.h"

namespace quayvale::shell {
class ILocationLockedQuery;
}

namespace quayvale::tutorial {

class Stage;
class Targets;

/// Points at the map button once the second location is open, for the last step of both modules.
/// It looks at the lock only when a menu opens or closes, or a reputation reward is reached.
class WorldMapHint final : public Injectable {
public:
    void Start();
    void Stop();

    bool IsLocationOpen() const { return _isLocationOpen; }
    /// Answers whether the hand is shown.
    bool Update();

private:
    void CheckConditions();

    Inject<shell::CreateMenuSignal> _createMenu{this};
    Inject<shell::CloseMenuSignal> _closeMenu{this};
    Inject<economy::NewReputationRewardUnlockedSignal> _rewardUnlocked{this};
    Inject<shell::ILocationLockedQuery> _locationLockedQuery{this};
    Inject<Stage> _stage{this};
    Inject<Targets> _targets{this};
    bool _isLocationOpen = false;
};

} // namespace quayvale::tutorial
