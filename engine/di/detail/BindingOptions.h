#pragma once

#include "engine/di/detail/Binding.h"
#include "engine/di/detail/Requests.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace Eng::Di::detail {

// What every kind of binding can add: an id, eager creation, a condition on the injectee.
template <class Derived>
class BindingOptions {
public:
    Derived& WithId(std::string_view id) {
        _binding->id = std::string(id);
        return Self();
    }
    // Created when the container starts (ResolveRoots), in binding order; else at the first request.
    Derived& NonLazy() {
        _binding->nonLazy = true;
        return Self();
    }
    Derived& Lazy() {
        _binding->nonLazy = false;
        return Self();
    }
    // Only requests made while injecting one of these classes (or a subclass, for IInjectable
    // objects) match this binding.
    template <class... Ts>
    Derived& WhenInjectedInto() {
        (_binding->conditions.push_back({&typeid(Ts), &MatchesType<Ts>}), ...);
        return Self();
    }

protected:
    BindingOptions(Container& container, Binding& binding) : _container(&container), _binding(&binding) {}
    Derived& Self() { return static_cast<Derived&>(*this); }

    Container* _container;
    Binding* _binding;
};

}  // namespace Eng::Di::detail
