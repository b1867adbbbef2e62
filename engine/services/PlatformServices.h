#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "engine/services/Clock.h"
#include "engine/services/Haptics.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/Preferences.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/SaveStore.h"
#include "engine/services/WebRequests.h"

namespace Eng {

// The platform services game code reaches through the container. The start-up binds one set in
// the root container, so every context sees them.
struct PlatformServices {
    std::shared_ptr<ISaveStore> saveStore;
    std::shared_ptr<IRemoteConfigService> remoteConfig;
    std::shared_ptr<ILocalNotifications> notifications;
    std::shared_ptr<IClock> clock;
    std::shared_ptr<IHaptics> haptics;
    std::shared_ptr<IWebRequests> webRequests;
    std::shared_ptr<Preferences> preferences;

    // Each service that is set, under its interface. The save store is also bound as the shared
    // pointer that save values keep, so it outlives every one of them.
    void BindTo(Di::Container& container) const;
};

}  // namespace Eng
