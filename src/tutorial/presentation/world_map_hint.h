#pragma once

#include "shell/gui/gui_signals.h"
#include "shell/world/world_signals.h"

#include <functional>

namespace quayvale::shell {
class ILocationLockedQuery;
}

namespace quayvale::tutorial {

class Stage;
class Targets;

/// Points at the map button once the second location is open, for the last step of both modules.
/// It looks at the lock when a menu opens or closes and when a location opens. The step is told to show itself anew
/// at once when that location opens, which may be in another location's update of the same frame.
class WorldMapHint final : public Injectable {
public:
    void Start(std::function<void()> onLocationOpened);
    void Stop();

    /// Answers whether the hand is shown.
    bool Update();

private:
    void CheckConditions();
    void OnLocationOpened(int location);

    Inject<shell::CreateMenuSignal> _createMenu{this};
    Inject<shell::CloseMenuSignal> _closeMenu{this};
    Inject<shell::LocationOpenedSignal> _locationOpened{this};
    Inject<shell::ILocationLockedQuery> _locationLockedQuery{this};
    Inject<Stage> _stage{this};
    Inject<Targets> _targets{this};
    std::function<void()> _onLocationOpened;
    bool _isLocationOpen = false;
};

} // namespace quayvale::tutorial
