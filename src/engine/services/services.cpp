/*
 * Fills every service pointer when the set is constructed; `Current` asks the scene that is
 * current at the call for its set.
 */
#include "engine/services/services.h"

#include "engine/services/stand_ins.h"

namespace quayvale::inline engine {

Services::Services()
    : web(MakeWebClient()), analytics(MakeAnalyticsFile()), remoteConfiguration(MakeWebConfiguration()),
      rewardedVideo(MakeVideoCardService()), notifications(MakeNotificationFile()) {}

Services& Services::Current() {
    return Scene::Current().System<Services>();
}

} // namespace quayvale::inline engine
