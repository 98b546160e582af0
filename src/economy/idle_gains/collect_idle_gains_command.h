#pragma once

#include "framework/mvc/command.h"

namespace quayvale::state {
class ITransactionController;
} // namespace quayvale::state

namespace quayvale::shell {
class IAnalyticsEventReceiver;
} // namespace quayvale::shell

namespace quayvale::economy {

class IIdleGainsController;

/// Credits the uncollected idle gains. Every context binds it to its own `CollectIdleGainsSignal`.
class CollectIdleGainsCommand final : public Command {
public:
    void Execute() override;

private:
    Inject<IIdleGainsController> _idleGains{this};
    Inject<state::ITransactionController> _transactions{this};
    Inject<shell::IAnalyticsEventReceiver> _analytics{this};
};

} // namespace quayvale::economy
