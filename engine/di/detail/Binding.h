#pragma once

#include "engine/core/TypeKey.h"
#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

// What one binding declares and holds. Only the container and its binders read or write it.
namespace Eng::Di {

class Container;

namespace detail {

struct Binding;

using CastFn = void* (*)(void*);

template <class From, class To>
void* Cast(void* p) {
    return static_cast<To*>(static_cast<From*>(p));
}

// For a contract that is the object's complete class.
inline void* SameObject(void* p) { return p; }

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

}  // namespace detail
}  // namespace Eng::Di
