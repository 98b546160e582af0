#pragma once

#include "framework/mvc/context_signals.h"
#include "shell/loop/loop_signals.h"
#include "state/currency/currency_signals.h"

namespace quayvale::inline engine {
class SceneObject;
}

namespace quayvale::inline framework {
class IInstanceProvider;
}

namespace quayvale::state {

class IProfileRepository;

/// Saves the game: at once whenever the application may be about to end, and in the background soon after a purchase
/// and every few thousand frames. Before the profile is loaded there is nothing to save.
class ProfileController final : public Injectable {
public:
    static constexpr int TimeFrameToWaitAfterImportantEvent = 200;
    static constexpr int MaxFramesBetweenSaves = 6000;

    void PostConstruct() override;
    /// A failure is logged, and the next save tries again.
    void SaveGameState(bool isAsync);

private:
    void SaveNow() { SaveGameState(false); }
    void OnFrame();

    Inject<IInstanceProvider> _instances{this};
    Inject<IProfileRepository> _repository{this};
    Inject<CurrencyDeductedSignal> _currencyDeducted{this};
    Inject<shell::IdleTimeCalculatedSignal> _idleTimeCalculated{this};
    Inject<SceneObject> _root{this, ContextKeys::CONTEXT_VIEW};
    std::optional<int> _lastImportantEventFrame;
    int _lastSaveTimeFrame = 0;
    bool _isTimeAwayMeasured = false;
};

} // namespace quayvale::state
