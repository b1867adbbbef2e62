#pragma once

#include "engine/di/Container.h"

#include <functional>
#include <utility>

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
// (BindFactory<Sig, TFactory>().FromFactory<TCustom>() or .FromNew<T>(), see FactoryBinder.h).
// A subclass may add members and take injection of its own.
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

}  // namespace Eng::Di

#include "engine/di/FactoryBinder.h"
