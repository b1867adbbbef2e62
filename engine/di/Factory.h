#pragma once

#include "engine/di/Container.h"

#include <functional>
#include <memory>
#include <string>

namespace Eng::Di {

// Something that makes objects of one kind from the given arguments: IFactory<UIWindow*(SceneObject*, Transform*)>.
template <class Sig>
class IFactory;

template <class R, class... A>
class IFactory<R(A...)> {
public:
    virtual ~IFactory() = default;
    virtual R Create(A... args) = 0;
};

// The factory classes ask for; how it makes its objects is chosen where it is bound
// (BindFactory<Sig, TFactory>().FromFactory<TCustom>() or .FromNew<T>()). A subclass may add members
// and take injection of its own.
template <class Sig>
class Factory;

template <class R, class... A>
class Factory<R(A...)> : public IFactory<R(A...)> {
public:
    using Signature = R(A...);

    R Create(A... args) override {
        if (!_make) throw ContainerException("The factory has no source: bind it with BindFactory");
        return _make(std::forward<A>(args)...);
    }

    // Set by the container before the factory is injected.
    void SetSource(std::function<R(A...)> make) { _make = std::move(make); }

private:
    std::function<R(A...)> _make;
};

namespace detail {

// Makes the factory object and gives it its source.
template <class TFactory, class Sig>
class FactoryProvider final : public Provider {
public:
    using Configure = std::function<void(Container&, TFactory&)>;

    void SetConfigure(Configure configure) { _configure = std::move(configure); }

    void* Create(Container& owner, Binding&) override {
        auto factory = std::make_shared<TFactory>();
        if (_configure) _configure(owner, *factory);
        owner.Inject(*factory);
        TFactory* raw = factory.get();
        owner.Own(std::move(factory));
        return raw;
    }

private:
    Configure _configure;
};

}  // namespace detail

template <class Sig, class TFactory>
class FactoryBinder;

template <class R, class... A, class TFactory>
class FactoryBinder<R(A...), TFactory> : public detail::BindingOptions<FactoryBinder<R(A...), TFactory>> {
    using Options = detail::BindingOptions<FactoryBinder<R(A...), TFactory>>;

public:
    FactoryBinder(Container& container, detail::Binding& binding, detail::FactoryProvider<TFactory, R(A...)>& provider)
        : Options(container, binding), _provider(&provider) {}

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
    detail::FactoryProvider<TFactory, R(A...)>* _provider;
};

template <class Sig, class TFactory>
FactoryBinder<Sig, TFactory> Container::BindFactory() {
    static_assert(std::is_base_of_v<Factory<Sig>, TFactory>, "a bound factory derives from Factory<Sig>");
    auto binder = Bind<TFactory>().AsSingle();
    auto provider = std::make_unique<detail::FactoryProvider<TFactory, Sig>>();
    auto& ref = *provider;
    binder.FromProvider(std::move(provider));
    return FactoryBinder<Sig, TFactory>(*this, binder.GetBinding(), ref);
}

}  // namespace Eng::Di
