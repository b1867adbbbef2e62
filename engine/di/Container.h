#pragma once

#include "engine/core/TypeKey.h"
#include "engine/di/ContainerException.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "engine/di/Kernel.h"
#include "engine/di/TypeIndex.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Eng::Di {

class Container;
class Context;
class Installer;
template <class Sig>
class Factory;
template <class Sig, class TFactory>
class FactoryBinder;
template <class TPool>
class MemoryPoolBinder;

namespace detail {

using CastFn = void* (*)(void*);

template <class From, class To>
void* Cast(void* p) {
    return static_cast<To*>(static_cast<From*>(p));
}

struct Contract {
    TypeKey key;
    CastFn cast = nullptr;  // concrete object -> this contract; set once the concrete type is known
};

// Makes one new object of a binding, already injected; null when its source finds nothing.
class Provider {
public:
    virtual ~Provider() = default;
    virtual void* Create(Container& owner, Binding& binding) = 0;
};

enum class Scope : std::uint8_t { Transient, Single, Instance };

// Where the component sources put and name the objects they make.
struct SceneOptions {
    std::string objectName;      // the new object's name (default: the class's name)
    Ref<Transform> parent;       // UnderTransform
    std::string groupName;       // UnderTransformGroup: a shared object of that name
    Ref<SceneObject> group;      // that object, once made
    Ref<SceneObject> prefab;     // FromComponentInNewPrefab
    bool includeInactive = false;
};

struct Condition {
    const std::type_info* type;
    bool (*matches)(IInjectable*);  // the injectee is this type or derives from it
};

struct Binding {
    Container* owner = nullptr;
    TypeKey concrete;
    std::vector<Contract> contracts;
    std::string id;
    Scope scope = Scope::Transient;
    bool nonLazy = false;
    bool resolving = false;
    bool inKernel = false;  // its one instance has joined the kernel
    void* instance = nullptr;
    Ref<Object> watched;  // an engine object behind `instance`: once destroyed, the binding gives none
    bool watching = false;
    std::unique_ptr<SceneOptions> scene;
    Provider* provider = nullptr;  // shared (stateless) or ownedProvider
    std::unique_ptr<Provider> ownedProvider;
    std::vector<Condition> conditions;
    CastFn toInitializable = nullptr;
    CastFn toTickable = nullptr;
    CastFn toFixedTickable = nullptr;
    CastFn toDisposable = nullptr;

    void SetProvider(std::unique_ptr<Provider> p) {
        ownedProvider = std::move(p);
        provider = ownedProvider.get();
    }
    void SetSharedProvider(Provider* p) {
        ownedProvider.reset();
        provider = p;
    }
    void Watch(Object* object) {
        watched = object;
        watching = true;
    }
    // The object behind `instance` has been destroyed.
    bool Gone() const { return watching && !watched; }
    SceneOptions& Scene() {
        if (!scene) scene = std::make_unique<SceneOptions>();
        return *scene;
    }
};

// The simple name of a class ("Ns::Outer::Foo<int>" gives "Foo"), for objects named after it.
std::string SimpleName(TypeKey type);
void CollectInjectables(SceneObject& root, std::vector<IInjectable*>& out, const Context* self);

template <class T>
constexpr bool CanNew = std::is_class_v<T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>;

template <class T>
struct ParamRequest;

}  // namespace detail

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

template <class T, class... Cs>
class Binder;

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
    // Contracts may include lists: Bind<Base, InterfacesOf<Foo>>().To<Foo>().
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

    // A component found in the scene by a binding, injected now unless a sub-context holds it
    // (that context injects it when it is built).
    void InjectFound(Component& component);

    // The context this container belongs to, if any (set by the context).
    Context* GetContext() const { return _context; }
    void SetContext(Context* context) { _context = context; }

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

    bool IsInstalling() const { return _installing; }
    void SetInstalling(bool value) { _installing = value; }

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

    // The raw look-ups behind every request form. `into` is the object being injected (null for a
    // direct request). Return the object as the contract type.
    void* ResolveOne(TypeKey contract, std::string_view id, const Injectee* into, bool optional);
    std::vector<void*> ResolveAllRaw(TypeKey contract, std::string_view id, const Injectee* into);

    // Keeps a plain object alive until this container is disposed.
    void Own(std::shared_ptr<void> object) { _owned.push_back(std::move(object)); }

    // Used by binders.
    detail::Binding& NewBinding(std::initializer_list<TypeKey> contracts);

private:
    template <class T>
    static std::vector<T*> Cast(std::vector<void*>&& raw) {
        std::vector<T*> out;
        out.reserve(raw.size());
        for (void* p : raw) out.push_back(static_cast<T*>(p));
        return out;
    }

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

namespace detail {

template <class T, class... A>
class NewProvider final : public Provider {
public:
    explicit NewProvider(A... args) : _args(std::move(args)...) {}
    void* Create(Container& owner, Binding&) override {
        return std::apply([&owner](const A&... a) -> void* { return owner.Instantiate<T>(a...); }, _args);
    }

private:
    std::tuple<A...> _args;
};

// A provider without state of its own serves every binding of its kind.
template <class P>
Provider* SharedProvider() {
    static P provider;
    return &provider;
}
template <class T>
Provider* SharedNewProvider() {
    return SharedProvider<NewProvider<T>>();
}

// Where a component source puts a new object: its parent, its group, else the container's place.
Transform* ParentFor(Container& owner, SceneOptions* options);
// The objects a hierarchy search of this container looks through.
void SearchRoots(Container& owner, std::vector<SceneObject*>& out);

template <class T>
T* MakeNewComponent(Container& owner, SceneOptions* options) {
    const std::string name = options && !options->objectName.empty() ? options->objectName : SimpleName(TypeKey::Of<T>());
    return owner.InstantiateComponentOnNewSceneObject<T>(name, ParentFor(owner, options));
}

template <class T>
class NewComponentProvider final : public Provider {
public:
    void* Create(Container& owner, Binding& binding) override {
        T* component = MakeNewComponent<T>(owner, binding.scene.get());
        if (component) binding.Watch(component);
        return component;
    }
};

// Refuses a missing template with the factories' text.
[[noreturn]] void NullPrefab(TypeKey type);

template <class T>
T* MakeFromPrefab(Container& owner, SceneOptions* options) {
    SceneObject* prefab = options ? options->prefab.Get() : nullptr;
    if (!prefab) NullPrefab(TypeKey::Of<T>());
    SceneObject* instance = owner.InstantiatePrefab(*prefab, ParentFor(owner, options), options->objectName);
    return instance ? instance->GetComponentInChildren<T>(true) : nullptr;
}

template <class T>
class PrefabProvider final : public Provider {
public:
    void* Create(Container& owner, Binding& binding) override {
        T* component = MakeFromPrefab<T>(owner, binding.scene.get());
        if (component) binding.Watch(component);
        return component;
    }
};

template <class T>
class HierarchyProvider final : public Provider {
public:
    void* Create(Container& owner, Binding& binding) override;
};

// One request form (see Inject.h): Get resolves it through the container.
template <class T>
struct ParamRequest {
    static_assert(std::is_class_v<T>, "injected values are class types; use T* for objects");
    static T& Get(Container& c, const Injectee* into, std::string_view id) {
        return *static_cast<T*>(c.ResolveOne(TypeKey::Of<T>(), id, into, false));
    }
};
template <class T>
struct ParamRequest<T*> {
    static T* Get(Container& c, const Injectee* into, std::string_view id) {
        return static_cast<T*>(c.ResolveOne(TypeKey::Of<T>(), id, into, false));
    }
};
template <class T>
struct ParamRequest<Optional<T>> {
    static Optional<T> Get(Container& c, const Injectee* into, std::string_view id) {
        return Optional<T>(static_cast<T*>(c.ResolveOne(TypeKey::Of<T>(), id, into, true)));
    }
};
template <class T>
struct ParamRequest<std::vector<T*>> {
    static std::vector<T*> Get(Container& c, const Injectee* into, std::string_view id) {
        std::vector<void*> raw = c.ResolveAllRaw(TypeKey::Of<T>(), id, into);
        std::vector<T*> out;
        out.reserve(raw.size());
        for (void* p : raw) out.push_back(static_cast<T*>(p));
        return out;
    }
};
template <FixedString Name, class F>
struct ParamRequest<Id<Name, F>> {
    static Id<Name, F> Get(Container& c, const Injectee* into, std::string_view) {
        return Id<Name, F>(ParamRequest<F>::Get(c, into, Name.View()));
    }
};
template <>
struct ParamRequest<Container> {
    static Container& Get(Container& c, const Injectee*, std::string_view) { return c; }
};
template <>
struct ParamRequest<Container*> {
    static Container* Get(Container& c, const Injectee*, std::string_view) { return &c; }
};
template <>
struct ParamRequest<Kernel> {
    static Kernel& Get(Container& c, const Injectee*, std::string_view) { return c.GetKernel(); }
};
template <>
struct ParamRequest<Kernel*> {
    static Kernel* Get(Container& c, const Injectee*, std::string_view) { return &c.GetKernel(); }
};

template <class P>
using RequestOf = ParamRequest<std::remove_cvref_t<P>>;

template <class M>
struct MethodParams;
template <class C, class R, class... Ps>
struct MethodParams<R (C::*)(Ps...)> {
    using type = TypeList<Ps...>;
};
template <class C, class R, class... Ps>
struct MethodParams<R (C::*)(Ps...) noexcept> {
    using type = TypeList<Ps...>;
};

template <class T, class M, class... Ps>
void CallConstructWith(Container& c, T& object, const Injectee& into, M method, TypeList<Ps...>) {
    // Braced initialisation resolves the parameters left to right.
    std::tuple<decltype(RequestOf<Ps>::Get(c, &into, {}))...> args{RequestOf<Ps>::Get(c, &into, {})...};
    std::apply([&](auto&&... a) { (object.*method)(static_cast<decltype(a)&&>(a)...); }, std::move(args));
}

template <class T, class M>
void CallConstruct(Container& c, T& object, const Injectee& into, M method) {
    CallConstructWith(c, object, into, method, typename MethodParams<M>::type{});
}

template <class T>
concept HasConstruct = requires { &T::Construct; };

template <class T>
bool MatchesType(IInjectable* object) {
    return dynamic_cast<T*>(object) != nullptr;
}

}  // namespace detail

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

namespace detail {

template <class T>
void* HierarchyProvider<T>::Create(Container& owner, Binding& binding) {
    const bool inactive = binding.scene && binding.scene->includeInactive;
    std::vector<SceneObject*> roots;
    SearchRoots(owner, roots);
    for (SceneObject* root : roots) {
        if (T* found = root->GetComponentInChildren<T>(inactive)) {
            binding.Watch(found);
            owner.InjectFound(*found);
            return found;
        }
    }
    return nullptr;
}

// What every kind of binding can add: an id, eager creation, a condition on the injectee.
template <class Derived>
class BindingOptions {
public:
    BindingOptions(Container& container, Binding& binding) : _container(&container), _binding(&binding) {}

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

    Binding& GetBinding() const { return *_binding; }
    Container& GetContainer() const { return *_container; }

protected:
    Derived& Self() { return static_cast<Derived&>(*this); }
    Container* _container;
    Binding* _binding;
};

}  // namespace detail

// Declares one binding step by step. Every call returns the binder, so calls chain in any order.
template <class T, class... Cs>
class Binder : public detail::BindingOptions<Binder<T, Cs...>> {
    using Options = detail::BindingOptions<Binder<T, Cs...>>;
    using Options::_binding;
    using Options::_container;

public:
    Binder(Container& container, detail::Binding& binding) : Options(container, binding) {}

    // The concrete class made for the contracts.
    template <class U>
    Binder<U, Cs...> To() {
        static_assert((std::is_base_of_v<Cs, U> && ...), "the concrete class must derive from every contract");
        SetConcrete<U>(*_binding);
        if constexpr (detail::CanNew<U>)
            _binding->SetSharedProvider(detail::SharedNewProvider<U>());
        else
            _binding->SetSharedProvider(nullptr);
        return Binder<U, Cs...>(*_container, *_binding);
    }

    // One shared object in this container.
    Binder& AsSingle() {
        if (_binding->scope != detail::Scope::Instance) _binding->scope = detail::Scope::Single;
        return *this;
    }
    // A new object for every request.
    Binder& AsTransient() {
        if (_binding->scope != detail::Scope::Instance) _binding->scope = detail::Scope::Transient;
        return *this;
    }

    // A new T made by the container (the default for a constructible class).
    Binder& FromNew()
        requires detail::CanNew<T>
    {
        _binding->SetSharedProvider(detail::SharedNewProvider<T>());
        return *this;
    }
    // A new T made with these constructor arguments.
    template <class... A>
    Binder& WithArguments(A&&... args)
        requires(!std::is_void_v<T> && std::is_constructible_v<T, std::decay_t<A>&...>)
    {
        _binding->SetProvider(std::make_unique<detail::NewProvider<T, std::decay_t<A>...>>(std::forward<A>(args)...));
        return *this;
    }

    // An existing object; the container neither owns nor injects it.
    template <class U>
    decltype(auto) FromInstance(U* instance) {
        if constexpr (std::is_void_v<T>) {
            return To<U>().FromInstance(instance);
        } else {
            static_assert(std::is_base_of_v<T, U>, "the instance must be of the bound class");
            _binding->scope = detail::Scope::Instance;
            _binding->instance = static_cast<T*>(instance);
            if constexpr (std::is_base_of_v<Object, U>) _binding->Watch(instance);
            _binding->SetSharedProvider(nullptr);
            return (*this);
        }
    }
    template <class U>
    decltype(auto) FromInstance(U& instance) {
        return FromInstance(&instance);
    }

    // A new T on a new scene object, named by WithSceneObjectName (else after the class).
    Binder& FromNewComponentOnNewSceneObject()
        requires std::is_base_of_v<Component, T>
    {
        _binding->SetSharedProvider(detail::SharedProvider<detail::NewComponentProvider<T>>());
        return *this;
    }
    // The first T found in the context's hierarchy, in hierarchy order: on active objects only, or
    // on inactive ones too.
    Binder& FromComponentInHierarchy(bool includeInactive = false)
        requires std::is_base_of_v<Component, T>
    {
        _binding->Scene().includeInactive = includeInactive;
        _binding->SetSharedProvider(detail::SharedProvider<detail::HierarchyProvider<T>>());
        return *this;
    }
    // The first T (inactive objects included) of a new instance of the template, injected by this
    // container before it wakes.
    Binder& FromComponentInNewPrefab(const SceneObject* prefab)
        requires std::is_base_of_v<Component, T>
    {
        _binding->Scene().prefab = const_cast<SceneObject*>(prefab);
        _binding->SetSharedProvider(detail::SharedProvider<detail::PrefabProvider<T>>());
        return *this;
    }
    Binder& WithSceneObjectName(std::string_view name) {
        _binding->Scene().objectName = std::string(name);
        return *this;
    }
    // New objects go under this transform.
    Binder& UnderTransform(Transform* parent) {
        _binding->Scene().parent = parent;
        return *this;
    }
    // New objects go under one object of this name, made at the first need.
    Binder& UnderTransformGroup(std::string_view name) {
        _binding->Scene().groupName = std::string(name);
        return *this;
    }

    // A source of its own kind (used by the component and template sources).
    Binder& FromProvider(std::unique_ptr<detail::Provider> provider) {
        _binding->SetProvider(std::move(provider));
        return *this;
    }

    template <class U>
    static void SetConcrete(detail::Binding& b) {
        b.concrete = TypeKey::Of<U>();
        std::size_t i = 0;
        ((b.contracts[i++].cast = &detail::Cast<U, Cs>), ...);
        b.toInitializable = KernelCast<U, IInitializable>();
        b.toTickable = KernelCast<U, ITickable>();
        b.toFixedTickable = KernelCast<U, IFixedTickable>();
        b.toDisposable = KernelCast<U, IDisposable>();
    }

private:
    template <class U, class I>
    static detail::CastFn KernelCast() {
        if constexpr (detail::Contains<I, Cs...>)
            return &detail::Cast<U, I>;
        else
            return nullptr;
    }
};

namespace detail {

template <class... Ls>
auto MakeBinder(Container& c, TypeList<Ls...>) {
    Binding& b = c.NewBinding({TypeKey::Of<Ls>()...});
    if constexpr (sizeof...(Ls) == 1) {
        using Self = std::tuple_element_t<0, std::tuple<Ls...>>;
        Binder<Self, Ls...>::template SetConcrete<Self>(b);
        if constexpr (CanNew<Self>) b.SetSharedProvider(SharedNewProvider<Self>());
        return Binder<Self, Ls...>(c, b);
    } else {
        return Binder<void, Ls...>(c, b);
    }
}

}  // namespace detail

template <class... Cs>
auto Container::Bind() {
    return detail::MakeBinder(*this, detail::FlatList<Cs...>{});
}

}  // namespace Eng::Di
