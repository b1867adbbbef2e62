#pragma once

#include "engine/core/TypeKey.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerException.h"
#include "engine/di/Factory.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <string>

namespace OrvikCore::Game {

namespace detail {
template <class T>
[[noreturn]] void NullBlueprint() {
    throw Eng::Di::ContainerException("Null prefab given to factory create method when instantiating object with type '" +
                                      std::string(Eng::TypeKey::Of<T>().Name()) + "'.");
}
}  // namespace detail

// Makes an instance of an object template under a parent through the injecting container (the
// instance's components are injected before they wake) and returns its T.
template <class T>
class BlueprintFactoryEx : public Eng::Di::IFactory<T*(Eng::SceneObject*, Eng::Transform*)> {
public:
    void Construct(Eng::Di::Container* container) { _container = container; }

    T* Create(Eng::SceneObject* blueprint, Eng::Transform* parent) override {
        if (!blueprint) detail::NullBlueprint<T>();
        return _container->InstantiatePrefabForComponent<T>(*blueprint, parent);
    }

private:
    Eng::Di::Container* _container = nullptr;
};

// The same from a template given by its T, without a parent.
template <class T>
class BlueprintFactorySelf : public Eng::Di::IFactory<T*(T*)> {
public:
    void Construct(Eng::Di::Container* container) { _container = container; }

    T* Create(T* blueprint) override {
        if (!blueprint) detail::NullBlueprint<T>();
        return _container->InstantiatePrefabForComponent<T>(*blueprint->sceneObject());
    }

private:
    Eng::Di::Container* _container = nullptr;
};

}  // namespace OrvikCore::Game
