/*
 * Binds the services that are set into a container, each under the type its pointer names; an
 * unset one gets no binding.
 */
#include "engine/services/PlatformServices.h"

namespace Eng {
namespace {

template <class T>
void BindShared(Di::Container& container, const std::shared_ptr<T>& service) {
    if (!service) return;
    container.Bind<T>().FromSharedInstance(service);
}

}  // namespace

void PlatformServices::BindTo(Di::Container& container) const {
    BindShared(container, saveStore);
    if (saveStore) {
        // Here the bound type is the shared pointer itself, hence a shared pointer to a copy of
        // it.
        container.Bind<std::shared_ptr<ISaveStore>>().FromSharedInstance(
            std::make_shared<std::shared_ptr<ISaveStore>>(saveStore));
    }
    BindShared(container, remoteConfig);
    BindShared(container, notifications);
    BindShared(container, clock);
    BindShared(container, haptics);
    BindShared(container, webRequests);
    BindShared(container, preferences);
}

}  // namespace Eng
