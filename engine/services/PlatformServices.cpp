#include "engine/services/PlatformServices.h"

namespace Eng {
namespace {

template <class T>
void BindShared(Di::Container& container, const std::shared_ptr<T>& service) {
    if (!service) return;
    container.Bind<T>().FromInstance(service.get());
    container.Own(service);
}

}  // namespace

void PlatformServices::BindTo(Di::Container& container) const {
    BindShared(container, saveStore);
    if (saveStore) {
        auto shared = std::make_shared<std::shared_ptr<ISaveStore>>(saveStore);
        container.Bind<std::shared_ptr<ISaveStore>>().FromInstance(shared.get());
        container.Own(std::move(shared));
    }
    BindShared(container, remoteConfig);
    BindShared(container, notifications);
    BindShared(container, clock);
    BindShared(container, haptics);
    BindShared(container, webRequests);
}

}  // namespace Eng
