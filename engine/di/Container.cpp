/*
 * Turns requests for a contract into objects and looks after what was made until the container is
 * disposed. ResolveOne and ResolveAllRaw pick bindings through the type index, Produce gets or
 * makes the object, and JoinKernel hands it to the kernel if it is bound under a kernel interface.
 * Objects being made ask for their own dependencies in turn, so these calls nest; the shared
 * request chain records the nesting for error texts. After installing, ResolveRoots makes what
 * must exist without being asked for, and Dispose takes everything down in reverse.
 */
#include "engine/di/Container.h"

#include "engine/core/Engine.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Context.h"
#include "engine/scene/Scene.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace Eng::Di {
namespace {

// One step of the request chain shown in error texts: a request for a contract (with its id), or
// an object being injected that no request asked for (a scene component, a queued object).
struct Frame {
    TypeKey contract;
    // A view, not a copy: the id text has to outlive the frame.
    std::string_view id;
    const std::type_info* object = nullptr;
    TypeKey concrete;  // what the request was answered with, once known
};

// Main thread only, like the whole container.
std::vector<Frame> chain;
std::vector<Frame>& Chain() { return chain; }

// Keeps one frame on the chain for as long as the scope lives. Because the destructor pops the
// last frame, the chain stays balanced when an exception unwinds through nested requests.
class ChainScope {
public:
    ChainScope(TypeKey contract, std::string_view id) { Chain().push_back({contract, id, nullptr, {}}); }
    explicit ChainScope(const std::type_info& object) { Chain().push_back({TypeKey(), {}, &object, {}}); }
    ~ChainScope() { Chain().pop_back(); }
    ChainScope(const ChainScope&) = delete;
    ChainScope& operator=(const ChainScope&) = delete;
};

std::string Demangle(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below; if it fails, the raw
    // type name is used.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    return out;
}

std::string Describe(TypeKey contract, std::string_view id) {
    std::string out = "'" + std::string(contract.Name()) + "'";
    if (!id.empty()) out += " with id '" + std::string(id) + "'";
    return out;
}

// Oldest request first. For IFoo answered with Foo, followed by a request for Bar with id main,
// the text is: Request chain: IFoo as Foo -> Bar("main").
std::string ChainText() {
    std::string out = "Request chain: ";
    bool first = true;
    for (const Frame& f : Chain()) {
        if (!first) out += " -> ";
        first = false;
        if (f.object) {
            out += Demangle(*f.object);
        } else {
            out += f.contract.Name();
            if (!f.id.empty()) out += "(\"" + std::string(f.id) + "\")";
            if (f.concrete.IsValid() && f.concrete != f.contract) out += " as " + std::string(f.concrete.Name());
        }
    }
    return out;
}

// The chain text is built before the throw, while the frames of the failing request are still in
// place; unwinding then pops them.
[[noreturn]] void Fail(const std::string& what) { throw ContainerException(what + ". " + ChainText()); }

// Clears the mark on an exception too; otherwise a failed creation would make the next request for
// this binding look like a circular dependency.
class ResolvingGuard {
public:
    explicit ResolvingGuard(detail::Binding& b) : _b(b) { _b.resolving = true; }
    ~ResolvingGuard() { _b.resolving = false; }
    ResolvingGuard(const ResolvingGuard&) = delete;
    ResolvingGuard& operator=(const ResolvingGuard&) = delete;

private:
    detail::Binding& _b;
};

}  // namespace


// The parent holds a plain pointer to the child, which Dispose takes out again.
Container::Container(Container* parent) : _parent(parent) {
    if (_parent) _parent->_children.push_back(this);
}

Container::~Container() { Dispose(); }

detail::Binding& Container::NewBinding(std::initializer_list<TypeKey> contracts) {
    detail::Binding& b = _bindings.emplace_back();
    b.owner = this;
    b.contracts.reserve(contracts.size());
    for (TypeKey key : contracts) {
        // The index entry remembers which contract of the binding it stands for, so a look-up can
        // find the matching cast. The casts start as null and are filled in once the concrete
        // class is known.
        const auto index = static_cast<std::uint32_t>(b.contracts.size());
        b.contracts.push_back({key, nullptr});
        _index.Add(key, {&b, index});
    }
    return b;
}

std::vector<Container::BindingDescription> Container::DescribeBindings() const {
    std::vector<BindingDescription> out;
    out.reserve(_bindings.size());
    for (const detail::Binding& b : _bindings) {
        BindingDescription& d = out.emplace_back();
        d.concrete = b.concrete;
        for (const detail::Contract& c : b.contracts) d.contracts.push_back(c.key);
        d.id = b.id;
        d.scope = b.scope == detail::Scope::Single ? "single" : b.scope == detail::Scope::Instance ? "instance" : "transient";
        d.eager = b.nonLazy;
    }
    return out;
}

// One matching condition is enough. A direct request has no injectee, so it never gets a
// conditional binding.
bool Container::Accepts(const detail::Binding& binding, const Injectee* into) {
    if (!into) return false;
    for (const auto& c : binding.conditions) {
        // An injectable is tested by the condition's own matcher; a plain object has just its type
        // to go by, and that must be equal.
        if (into->injectable ? c.matches(into->injectable) : *into->type == *c.type) return true;
    }
    return false;
}

void* Container::ResolveOne(TypeKey contract, std::string_view id, const Injectee* into, bool optional) {
    ChainScope scope(contract, id);
    detail::Binding* found = nullptr;
    std::uint32_t foundContract = 0;
    // The nearest container with a match wins, so a child's binding hides the parent's. Two
    // matches count as ambiguous only within one container, but there a conditional and an
    // unconditional binding that both fit do clash, even for an optional request.
    for (Container* c = this; c && !found; c = c->_parent) {
        const detail::TypeIndex::Refs* refs = c->_index.Find(contract);
        if (!refs) continue;
        for (std::size_t i = 0; i < refs->size(); ++i) {
            const detail::TypeIndex::Ref ref = (*refs)[i];
            detail::Binding& b = *ref.binding;
            if (b.id != id || (!b.conditions.empty() && !Accepts(b, into))) continue;
            if (found) Fail("Found multiple matches for " + Describe(contract, id) + " when only one was expected");
            found = &b;
            foundContract = ref.contract;
        }
    }
    if (!found) {
        if (optional) return nullptr;
        Fail("Unable to resolve " + Describe(contract, id));
    }
    // Set before Produce, so that an error deeper down already shows what this request was
    // answered with.
    Chain().back().concrete = found->concrete;
    void* object = Produce(*found);
    if (!object) {
        if (optional) return nullptr;
        Fail("Unable to resolve " + Describe(contract, id) + ": its source found no object");
    }
    // The object comes as a void* to the concrete class. A base subobject may lie at another
    // address, so the contract's own cast has to adjust the pointer.
    return found->contracts[foundContract].cast(object);
}

// Unlike ResolveOne, this goes on through the parents after a match and collects from all of them,
// this container's objects first. Bindings whose source gives no object are left out, so the
// result may be empty.
std::vector<void*> Container::ResolveAllRaw(TypeKey contract, std::string_view id, const Injectee* into) {
    ChainScope scope(contract, id);
    std::vector<void*> out;
    std::vector<detail::TypeIndex::Ref> matches;
    for (Container* c = this; c; c = c->_parent) {
        const detail::TypeIndex::Refs* refs = c->_index.Find(contract);
        if (!refs) continue;
        // Copied first: making an object may add bindings and move the index.
        matches.clear();
        for (std::size_t i = 0; i < refs->size(); ++i) matches.push_back((*refs)[i]);
        for (const detail::TypeIndex::Ref ref : matches) {
            detail::Binding& b = *ref.binding;
            if (b.id != id || (!b.conditions.empty() && !Accepts(b, into))) continue;
            if (void* object = Produce(b)) out.push_back(b.contracts[ref.contract].cast(object));
        }
    }
    return out;
}

void* Container::Produce(detail::Binding& b) {
    if (b.scope == detail::Scope::Instance) return b.Gone() ? nullptr : b.instance;
    // A single whose object has been destroyed gives null from then on; it is not made a second
    // time.
    if (b.scope == detail::Scope::Single && b.instance) return b.Gone() ? nullptr : b.instance;
    // The mark is still set when making the object leads back to the same binding, whether single
    // or transient. A needing B needing A stops here on the second A.
    if (b.resolving) Fail("Circular dependency on " + Describe(b.concrete, b.id));
    if (!b.provider) Fail("No source for the binding of " + Describe(b.concrete, b.id) + " (bind it To a concrete class)");
    void* object;
    {
        ResolvingGuard guard(b);
        // The binding's owner does the making, not the container that was asked: a binding found
        // in a parent gets its dependencies from that parent.
        object = b.provider->Create(*b.owner, b);
    }
    if (!object) return nullptr;
    if (b.scope == detail::Scope::Single) b.instance = object;
    b.owner->JoinKernel(b, object);
    return object;
}

void Container::JoinKernel(detail::Binding& b, void* object) {
    if (!b.toInitializable && !b.toTickable && !b.toFixedTickable && !b.toDisposable) return;
    // Produce and ResolveRoots may both bring the same shared object, and the flag lets it in
    // once. Transients skip the flag since each one is a different object.
    if (b.scope != detail::Scope::Transient) {
        if (b.inKernel) return;
        b.inKernel = true;
    }
    // Orders are looked up by concrete class, not by contract, in the container that owns the
    // binding.
    auto found = _executionOrders.find(b.concrete);
    const int order = found == _executionOrders.end() ? 0 : found->second;
    if (b.toInitializable) _kernel.AddInitializable(static_cast<IInitializable*>(b.toInitializable(object)), order);
    if (b.toTickable) _kernel.AddTickable(static_cast<ITickable*>(b.toTickable(object)), order);
    if (b.toFixedTickable) _kernel.AddFixedTickable(static_cast<IFixedTickable*>(b.toFixedTickable(object)), order);
    if (b.toDisposable) _kernel.AddDisposable(static_cast<IDisposable*>(b.toDisposable(object)), order);
}

void Container::InjectInjectable(IInjectable& object) {
    if (object._injected) return;
    // Marked before its fields are resolved, so a request that comes back to this object during
    // injection returns at once instead of recursing. Construct runs last, when the fields are
    // filled.
    object._injected = true;
    const Injectee into{&typeid(object), &object};
    Injector injector(*this, into);
    object.Inject(injector);
    object.Construct();
}

void Container::InjectSceneObject(SceneObject& object) {
    std::vector<IInjectable*> injectables;
    detail::CollectInjectables(object, injectables, nullptr);
    for (IInjectable* i : injectables) {
        ChainScope scope(typeid(*i));
        InjectInjectable(*i);
    }
}

SceneObject* Container::InstantiatePrefab(const SceneObject& prefab, Transform* parent, std::string_view name) {
    // The copy is made under a dormant holder, so nothing in it wakes before it is injected.
    SceneObject* holder = NewSceneObject("", parent);
    // Read back from the holder, because with no parent given NewSceneObject may have chosen one.
    Transform* place = holder->transform()->parent();
    SceneObject* instance = Eng::Instantiate(&prefab, holder->transform());
    if (!instance) {
        Object::DestroyImmediate(holder);
        return nullptr;
    }
    if (!name.empty()) instance->SetName(name);
    _madeObjects.emplace_back(instance);
    InjectSceneObject(*instance);
    // Injection runs user code that may destroy the instance, hence the test. A live one has to
    // leave the holder before the holder is destroyed, or it would go with it.
    if (!instance->destroyed()) instance->transform()->SetParent(place, false);
    Object::DestroyImmediate(holder);
    return instance;
}

SceneObject* Container::NewSceneObject(std::string_view name, Transform* parent) {
    Scene* scene = nullptr;
    if (!parent) {
        // The nearest context up the chain decides the place. The scene is passed on only if that
        // context gives no default parent.
        for (Container* c = this; c; c = c->_parent) {
            if (Context* context = c->GetContext()) {
                parent = context->DefaultParent();
                scene = context->DefaultScene();
                break;
            }
        }
    }
    SceneObject* object = SceneObject::CreateDormant(name, parent, parent ? nullptr : scene);
    // The sweep below runs when the new size is a power of two from 64 up: 64 & 63 is 0, so it
    // sweeps, while 65 & 64 is 64, so it does not. This spares most calls the full pass.
    _madeObjects.emplace_back(object);
    // Forget the ones already gone, so a long-lived container does not grow.
    if (_madeObjects.size() >= 64 && (_madeObjects.size() & (_madeObjects.size() - 1)) == 0)
        std::erase_if(_madeObjects, [](const Ref<SceneObject>& o) { return !o; });
    return object;
}

void Container::InjectFound(Component& component) {
    auto* injectable = dynamic_cast<IInjectable*>(&component);
    if (!injectable || injectable->IsInjected()) return;
    // A sub-context above the component, other than this container's own, injects it itself.
    Context* mine = nullptr;
    // A container without a context of its own counts as part of the nearest one above it.
    for (Container* c = this; c && !mine; c = c->_parent) mine = c->GetContext();
    // The first sub-context met on the way up decides: another one keeps the component for itself,
    // this container's own ends the search and the component is injected here.
    for (Transform* t = component.transform(); t; t = t->parent()) {
        auto* sub = t->sceneObject()->GetComponent<SceneObjectContext>();
        if (sub && sub != mine) return;
        if (sub) break;
    }
    ChainScope scope(typeid(*injectable));
    InjectInjectable(*injectable);
}

void Container::QueueForInject(IInjectable* object) {
    if (object) _injectQueue.push_back(object);
}

void Container::Install(Installer& installer) {
    // Set first, since both the injection and InstallBindings may use the installer's Container().
    installer._container = this;
    Inject(installer);
    installer.InstallBindings();
}

void Container::ResolveRoots() {
    const std::size_t first = _rootedCount;
    // Eager bindings in binding order; the deque keeps references valid while bindings are added.
    for (std::size_t i = first; i < _bindings.size(); ++i) {
        detail::Binding& b = _bindings[i];
        if (!b.nonLazy) continue;
        ChainScope scope(b.contracts.empty() ? b.concrete : b.contracts[0].key, b.id);
        Produce(b);
    }
    // Taken out before the loop, so an object queued during these injections waits for the next
    // call and does not disturb the iteration.
    auto queue = std::move(_injectQueue);
    _injectQueue.clear();
    for (IInjectable* object : queue) {
        ChainScope scope(typeid(*object));
        InjectInjectable(*object);
    }
    // Everything bound under Initialize or a tick runs in the kernel, made now if nobody asked yet.
    const std::size_t last = _bindings.size();
    // Here the end is fixed. If a seventh binding is added during this pass, _rootedCount becomes
    // 6 and the next call starts with that seventh one.
    for (std::size_t i = first; i < last; ++i) {
        detail::Binding& b = _bindings[i];
        if (b.scope == detail::Scope::Transient) continue;  // each transient joins when it is made
        if (!b.toInitializable && !b.toTickable && !b.toFixedTickable) {
            // Only disposable: an object not made yet needs no Dispose, so it joins when made.
            if (b.toDisposable && b.instance) JoinKernel(b, b.instance);
            continue;
        }
        ChainScope scope(b.contracts.empty() ? b.concrete : b.contracts[0].key, b.id);
        // Produce joins what it makes, but returns early for existing instances and singles
        // already made; the second JoinKernel call catches an instance that has not joined yet.
        if (void* object = Produce(b)) JoinKernel(b, object);
    }
    _rootedCount = last;
}

void Container::DisposeKernels() {
    // Newest child first. Dispose comes through here as well, so a kernel's Dispose can be called
    // more than once.
    for (std::size_t i = _children.size(); i-- > 0;) _children[i]->DisposeKernels();
    _kernel.Dispose();
}

void Container::Dispose() {
    if (_disposed) return;
    // Set before any teardown, so a call that comes back in from a destructor or a Dispose hook
    // returns at once. Children take themselves off _children as they are disposed, which is what
    // ends the loop below.
    _disposed = true;
    DisposeKernels();
    while (!_children.empty()) _children.back()->Dispose();
    _injectQueue.clear();
    while (!_owned.empty()) {
        // Taken off the list before it is released, so its destructor does not run while the
        // vector is being changed. If A was added before B, B goes first and can still use A.
        std::shared_ptr<void> object = std::move(_owned.back());
        _owned.pop_back();
        object.reset();
    }
    // Objects made for this container that nothing else destroyed (their scene usually does).
    for (auto& made : _madeObjects)
        if (SceneObject* o = made.Get(); o && Engine::Current()) Object::Destroy(o);
    _madeObjects.clear();
    // The index points into _bindings, so it is emptied first.
    _index.Clear();
    _bindings.clear();
    _executionOrders.clear();
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        _parent = nullptr;
    }
}

}  // namespace Eng::Di
