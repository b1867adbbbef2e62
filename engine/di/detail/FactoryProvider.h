/*
 * Builds a factory, configures and injects it, then hands its ownership to the container and
 * returns a plain pointer.
 */
#pragma once

#include "engine/di/Container.h"
#include "engine/di/detail/ContainerAccess.h"

#include <functional>
#include <memory>

namespace Eng::Di::detail {

// Makes the factory object and gives it its source.
template <class TFactory, class Sig>
class FactoryProvider final : public Provider {
public:
    using Configure = std::function<void(Container&, TFactory&)>;

    void SetConfigure(Configure configure) { _configure = std::move(configure); }

    void* Create(Container& owner, Binding&) override {
        auto factory = std::make_shared<TFactory>();
        // Configuring comes before injection, so code run by Inject already finds the source set.
        // If either throws, the local shared_ptr frees the factory.
        if (_configure) _configure(owner, *factory);
        owner.Inject(*factory);
        TFactory* raw = factory.get();
        ContainerAccess::Own(owner, std::move(factory));
        return raw;
    }

private:
    Configure _configure;
};

}  // namespace Eng::Di::detail
