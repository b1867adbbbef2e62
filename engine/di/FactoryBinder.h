#pragma once

#include "engine/di/Container.h"
#include "engine/di/Factory.h"
#include "engine/di/detail/BindingOptions.h"
#include "engine/di/detail/FactoryProvider.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Eng::Di {

// Chooses how a bound factory makes its objects: Container::BindFactory<Sig, TFactory>() gives it.
template <class Sig, class TFactory>
class FactoryBinder;

template <class R, class... A, class TFactory>
class FactoryBinder<R(A...), TFactory> : public detail::BindingOptions<FactoryBinder<R(A...), TFactory>> {
    using Options = detail::BindingOptions<FactoryBinder<R(A...), TFactory>>;
    using Provider = detail::FactoryProvider<TFactory, R(A...)>;

public:
    // Objects made by an IFactory<R(A...)> of this class, which the container creates and injects once.
    template <class TCustom>
    FactoryBinder& FromFactory() {
        static_assert(std::is_base_of_v<IFactory<R(A...)>, TCustom>, "the maker must implement the factory's interface");
        _provider->SetConfigure([](Container& owner, TFactory& factory) {
            TCustom* maker = owner.Instantiate<TCustom>();
            factory.SetSource([maker](A... args) -> R { return maker->Create(std::forward<A>(args)...); });
        });
        return *this;
    }

    // New plain objects of T, made with the factory's arguments as constructor arguments, injected and
    // owned by the factory's container.
    template <class T = std::remove_pointer_t<R>>
    FactoryBinder& FromNew() {
        static_assert(std::is_pointer_v<R> && std::is_base_of_v<std::remove_pointer_t<R>, T>,
                      "FromNew makes objects for a factory returning a pointer to their base");
        _provider->SetConfigure([](Container& owner, TFactory& factory) {
            factory.SetSource([&owner](A... args) -> R { return owner.Instantiate<T>(std::forward<A>(args)...); });
        });
        return *this;
    }

    // A source given as a function of the factory's container and arguments.
    FactoryBinder& FromMethod(std::function<R(Container&, A...)> make) {
        _provider->SetConfigure([make = std::move(make)](Container& owner, TFactory& factory) {
            factory.SetSource([&owner, make](A... args) -> R { return make(owner, std::forward<A>(args)...); });
        });
        return *this;
    }

private:
    friend class Container;
    FactoryBinder(Container& container, detail::Binding& binding, Provider& provider)
        : Options(container, binding), _provider(&provider) {}

    Provider* _provider;
};

template <class Sig, class TFactory>
FactoryBinder<Sig, TFactory> Container::BindFactory() {
    static_assert(std::is_base_of_v<Factory<Sig>, TFactory>, "a bound factory derives from Factory<Sig>");
    auto binder = Bind<TFactory>().AsSingle();
    auto provider = std::make_unique<detail::FactoryProvider<TFactory, Sig>>();
    auto& ref = *provider;
    binder.FromProvider(std::move(provider));
    return FactoryBinder<Sig, TFactory>(*this, binder.binding(), ref);
}

}  // namespace Eng::Di
