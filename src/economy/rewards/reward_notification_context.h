#pragma once

#include "shell/gui/shared_contexts.h"

namespace quayvale::economy {

/// The notice of a paid bundle: why it came, and a line for each thing in it.
struct RewardNotificationContext final : shell::PopupDefaultContext {
    Property<std::string> RewardContent{this, "RewardContent"};
    Property<std::string> RewardsMessage{this, "RewardsMessage"};
    /// The name of the source, followed by the company's index if it is one company.
    Property<std::string> RewardSource{this, "RewardSource"};
};

} // namespace quayvale::economy
