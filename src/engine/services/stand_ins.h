#pragma once

#include "engine/services/services.h"

// What serves the game on a desktop, where none of a phone's services exist.

namespace quayvale::inline engine {

std::unique_ptr<IAnalyticsService> MakeAnalyticsFile();
std::unique_ptr<IRemoteConfiguration> MakeWebConfiguration();
std::unique_ptr<IRewardedVideoService> MakeVideoCardService();
std::unique_ptr<INotificationService> MakeNotificationFile();

} // namespace quayvale::inline engine
