#pragma once

#include "engine/core/TypeKey.h"
#include "engine/di/ContainerException.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "engine/di/Kernel.h"
#include "engine/di/detail/Binding.h"
#include "engine/di/detail/TypeIndex.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

// The injection container: bindings, the objects they make, and injection. Binder.h holds the
// binding steps, Factory.h and MemoryPool.h the factories and pools, Context.h the contexts that
// build containers from installers. detail/ is the container's own machinery.
namespace Eng::Di {

class Container;
class Context;
class Installer;
template <class T, class... Cs>
class Binder;
template <class Sig>
class Factory;
template <class Sig, class TFactory>
class FactoryBinder;
template <class TPool>
class MemoryPoolBinder;

namespace detail {
struct ContainerAccess;
}

// Resolves the fields of an IInjectable; see Inject.h for the forms.
class Injector {
public:
    Injector(Container& container, const Injectee& into) : _container(container), _into(into) {}

    template <class F>
    Injector& operator()(F& field, std::string_view id = {});

    Container& GetContainer() const { return _container; }

private:
    Container& _container;
    const Injectee& _into;
};

// Bindings keyed by contract type and id, their objects, and the kernel that runs them.
// A request not found here is looked up in the parent, and so on up the chain.
class Container {
public:
    explicit Container(Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* Parent() const { return _parent; }
    Kernel& GetKernel() { return _kernel; }

    // Bind<IFoo>().To<Foo>().AsSingle(); Bind<Foo>().AsSingle().NonLazy(); Bind<IA, IB>().To<Foo>() ...
    // Contracts may include lists: Bind<Base, InterfacesOf<Foo>>().To<Foo>(). Bindings keep the
    // order they are declared in: eager ones are made in it, lists resolve in it.
    template <class... Cs>
    auto Bind();
    template <class T>
    auto BindInterfacesTo() {
        return Bind<InterfacesOf<T>>().template To<T>();
    }
    template <class T>
    auto BindInterfacesAndSelfTo() {
        return Bind<T, InterfacesOf<T>>().template To<T>();
    }
    // An existing object under its own class, when that class is known only at run time (a
    // component reached through a base, its class found in the type registry). `ownClass` must be
    // the object's complete class, the one typeid(*instance) names: a request for it gets the
    // object itself. Like Bind<T>().FromInstance, the container neither owns nor injects it, and
    // an engine object that has been destroyed resolves to none.
    template <class T>
    void BindInstanceAs(TypeKey ownClass, T* instance);
    // A factory object, bound as one object of TFactory (Factory<Sig> or a subclass); see Factory.h.
    template <class Sig, class TFactory = Factory<Sig>>
    FactoryBinder<Sig, TFactory> BindFactory();
    // A memory pool, bound as one object of TPool; see MemoryPool.h.
    template <class TPool>
    MemoryPoolBinder<TPool> BindMemoryPool();

    // The place of T's bindings in this context's Initialize, Tick and Dispose order (default 0).
    template <class T>
    void BindExecutionOrder(int order) {
        _executionOrders[TypeKey::Of<T>()] = order;
    }

    template <class T>
    T* Resolve(std::string_view id = {}) {
        return static_cast<T*>(ResolveOne(TypeKey::Of<T>(), id, nullptr, false));
    }
    template <class T>
    T* TryResolve(std::string_view id = {}) {
        return static_cast<T*>(ResolveOne(TypeKey::Of<T>(), id, nullptr, true));
    }
    template <class T>
    std::vector<T*> ResolveAll(std::string_view id = {}) {
        return Cast<T>(ResolveAllRaw(TypeKey::Of<T>(), id, nullptr));
    }

    // A new plain object owned by this container, injected by it (not added to the kernel).
    template <class T, class... A>
    T* Instantiate(A&&... args) {
        auto object = std::make_shared<T>(std::forward<A>(args)...);
        Inject(*object);
        T* raw = object.get();
        Own(std::move(object));  // after injection, so dependencies are released after their users
        return raw;
    }

    // Injects an existing object: IInjectable once per object, else its deduced Construct.
    template <class T>
    void Inject(T& object);

    // Scene objects. Components are owned by their objects, never by the container; objects the
    // container makes go under its context's object (project and sub-contexts) or into its
    // context's scene, and are destroyed with the container if they outlive it.
    //
    // Injects every injectable component of the object and its descendants, inactive ones too.
    // A sub-context on the way takes the rest of its object and its subtree, and builds itself
    // with this container as parent.
    void InjectSceneObject(SceneObject& object);
    // A new instance of the template (or of any object), injected by this container before it
    // wakes, named `name` when one is given. A sub-context in it builds under this container.
    SceneObject* InstantiatePrefab(const SceneObject& prefab, Transform* parent = nullptr, std::string_view name = {});
    // The same, returning the instance's first T (inactive objects included), or null.
    template <class T>
    T* InstantiatePrefabForComponent(const SceneObject& prefab, Transform* parent = nullptr) {
        SceneObject* instance = InstantiatePrefab(prefab, parent);
        return instance ? instance->GetComponentInChildren<T>(true) : nullptr;
    }
    // A new empty object with a new T, injected before it wakes.
    template <class T>
    T* InstantiateComponentOnNewSceneObject(std::string_view name, Transform* parent = nullptr) {
        SceneObject* object = NewSceneObject(name, parent);
        T* component = object->AddComponent<T>();
        InjectSceneObject(*object);
        object->Wake();
        return component;
    }
    // Adds a new T to an existing object and injects it.
    template <class T>
    T* InstantiateComponent(SceneObject& object) {
        T* component = object.AddComponent<T>();
        if (component) Inject(*component);
        return component;
    }
    // A new dormant object under `parent`, or where this container's objects go; destroyed with the
    // container unless something else destroys it first.
    SceneObject* NewSceneObject(std::string_view name, Transform* parent = nullptr);

    // The context this container belongs to, if any (set by the context).
    Context* GetContext() const { return _context; }

    // Objects injected by the next ResolveRoots, after the eager bindings.
    void QueueForInject(IInjectable* object);

    // Runs an installer: injects it, then calls its InstallBindings.
    void Install(Installer& installer);
    template <class TInstaller, class... A>
    void Install(A&&... args) {
        auto installer = std::make_shared<TInstaller>(std::forward<A>(args)...);
        Install(*installer);
        Own(std::move(installer));
    }

    // After installing: creates the eager bindings in binding order, injects the queued objects
    // and hands every binding under a kernel interface to the kernel. Later calls handle only
    // bindings added since.
    void ResolveRoots();

    // Whether the installers of its context are running.
    bool IsInstalling() const { return _installing; }

    // Ends the context: child containers first, then the kernel's Dispose, then every object this
    // container made, newest first. Nothing bound stays.
    void Dispose();
    // Only the kernels' Dispose, child containers first; the objects stay until Dispose, so the
    // components of a scene that is going can still reach them from their destruction hooks.
    void DisposeKernels();
    bool IsDisposed() const { return _disposed; }

    // Number of bindings declared here (not in the parents).
    std::size_t BindingCount() const { return _bindings.size(); }

    // What one binding declares, for tools and tests that list a context's bindings.
    struct BindingDescription {
        TypeKey concrete;
        std::vector<TypeKey> contracts;
        std::string id;
        std::string_view scope;  // "transient", "single" or "instance"
        bool eager = false;
    };
    // The bindings declared here, in binding order.
    std::vector<BindingDescription> DescribeBindings() const;

private:
    friend struct detail::ContainerAccess;

    template <class T>
    static std::vector<T*> Cast(std::vector<void*>&& raw) {
        std::vector<T*> out;
        out.reserve(raw.size());
        for (void* p : raw) out.push_back(static_cast<T*>(p));
        return out;
    }

    // A new binding under these contracts, last in binding order.
    detail::Binding& NewBinding(std::initializer_list<TypeKey> contracts);
    // The raw look-ups behind every request form. `into` is the object being injected (null for a
    // direct request). Return the object as the contract type.
    void* ResolveOne(TypeKey contract, std::string_view id, const Injectee* into, bool optional);
    std::vector<void*> ResolveAllRaw(TypeKey contract, std::string_view id, const Injectee* into);
    // Keeps a plain object alive until this container is disposed.
    void Own(std::shared_ptr<void> object) { _owned.push_back(std::move(object)); }
    // A component found in the scene by a binding, injected now unless a sub-context holds it
    // (that context injects it when it is built).
    void InjectFound(Component& component);

    void InjectInjectable(IInjectable& object);
    void* Produce(detail::Binding& binding);
    void JoinKernel(detail::Binding& binding, void* object);
    static bool Accepts(const detail::Binding& binding, const Injectee* into);

    Container* _parent;
    Context* _context = nullptr;
    std::vector<Container*> _children;
    std::vector<Ref<SceneObject>> _madeObjects;
    std::deque<detail::Binding> _bindings;
    detail::TypeIndex _index;
    std::unordered_map<TypeKey, int> _executionOrders;
    std::vector<IInjectable*> _injectQueue;
    std::vector<std::shared_ptr<void>> _owned;
    Kernel _kernel;
    std::size_t _rootedCount = 0;
    bool _installing = false;
    bool _disposed = false;
};

// Plain installer: a class whose InstallBindings declares bindings into the container it runs in.
class Installer : public IInjectable {
public:
    virtual void InstallBindings() = 0;

protected:
    Di::Container& Container() const { return *_container; }

private:
    friend class Di::Container;
    Di::Container* _container = nullptr;
};

}  // namespace Eng::Di

// The binders and the machinery behind them, which need the class above.
#include "engine/di/detail/Providers.h"
#include "engine/di/detail/Requests.h"
#include "engine/di/Binder.h"

namespace Eng::Di {

template <class F>
Injector& Injector::operator()(F& field, std::string_view id) {
    field = detail::RequestOf<F>::Get(_container, &_into, id);
    return *this;
}

template <class T>
void Container::Inject(T& object) {
    if constexpr (std::is_base_of_v<IInjectable, T>) {
        if constexpr (detail::HasConstruct<T>)
            static_assert(std::is_same_v<typename detail::MethodParams<decltype(&T::Construct)>::type, detail::TypeList<>>,
                          "an IInjectable takes its dependencies in Inject(Injector&); its Construct() has none");
        InjectInjectable(object);
    } else if constexpr (detail::HasConstruct<T>) {
        const Injectee into{&typeid(T), nullptr};
        detail::CallConstruct(*this, object, into, &T::Construct);
    }
}

template <class... Cs>
auto Container::Bind() {
    return [this]<class... Ls>(detail::TypeList<Ls...>) {
        detail::Binding& b = NewBinding({TypeKey::Of<Ls>()...});
        if constexpr (sizeof...(Ls) == 1) {
            using Self = std::tuple_element_t<0, std::tuple<Ls...>>;
            Binder<Self, Ls...>::template SetConcrete<Self>(b);
            if constexpr (detail::CanNew<Self>) b.SetSharedProvider(detail::SharedNewProvider<Self>());
            return Binder<Self, Ls...>(*this, b);
        } else {
            return Binder<void, Ls...>(*this, b);
        }
    }(detail::FlatList<Cs...>{});
}

template <class T>
void Container::BindInstanceAs(TypeKey ownClass, T* instance) {
    static_assert(std::is_polymorphic_v<T>, "an object known by its class at run time is of a polymorphic class");
    if (!instance || !ownClass.IsValid()) return;
    detail::Binding& b = NewBinding({ownClass});
    b.concrete = ownClass;
    b.contracts[0].cast = &detail::SameObject;
    b.scope = detail::Scope::Instance;
    b.instance = dynamic_cast<void*>(instance);  // the complete object, as its own class sees it
    if constexpr (std::is_base_of_v<Object, T>) b.Watch(instance);
}

}  // namespace Eng::Di
