#pragma once

#include "engine/di/Container.h"

namespace OrvikCore::Tools::Extensions {

// Binding shortcuts used by the installers of every layer. Each returns the binder, so the caller
// may go on (a condition, a scope, constructor arguments).
class ContainerExtensions {
public:
    // T under itself and every interface it implements; one object, made when the container starts.
    template <class T>
    static auto BindDefault(Eng::Di::Container& container) {
        return container.BindInterfacesAndSelfTo<T>().AsSingle().NonLazy();
    }

    // TBase and every interface of T resolve to T; T itself is not a contract. The caller chooses
    // the scope and the constructor arguments.
    template <class TBase, class T>
    static auto BindInterfacesAndBaseTo(Eng::Di::Container& container) {
        return container.Bind<TBase, Eng::Di::InterfacesOf<T>>().template To<T>();
    }

    // The same, with T itself among the contracts.
    template <class TBase, class T>
    static auto BindInterfacesAndBaseAndSelfTo(Eng::Di::Container& container) {
        return container.Bind<TBase, T, Eng::Di::InterfacesOf<T>>().template To<T>();
    }
};

}  // namespace OrvikCore::Tools::Extensions
