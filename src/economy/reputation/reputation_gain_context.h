#pragma once

#include "engine/binding/binding_context.h"

#include <cstdint>
#include <memory>

namespace quayvale::economy {

/// One floating amount of reputation on the HUD, which drops it when it has finished. Until it is shown its view waits,
/// built, bound and switched off, so that showing a gain only fills it in and switches it on.
struct ReputationGainNotificationContext final : BindingContext,
                                                 std::enable_shared_from_this<ReputationGainNotificationContext> {
    Property<std::int64_t> GainAmount{this, "GainAmount"};
    Property<Color> GainColor{this, "GainColor"};
    Property<bool> IsShown{this, "IsShown"};

    Event<std::shared_ptr<ReputationGainNotificationContext>> FinishedEvent;
    Operation Finish{this, "Finish", [this] { FinishedEvent.Raise(shared_from_this()); }};
};

} // namespace quayvale::economy
