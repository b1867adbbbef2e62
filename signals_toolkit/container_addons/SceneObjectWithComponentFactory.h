#pragma once

#include "engine/di/Container.h"
#include "engine/di/Factory.h"

#include <string>

namespace OrvikCore::Tools::ContainerAddons {

// A container factory: a new scene object named as asked, carrying a new T injected by the
// container that injected the factory.
template <class T>
class SceneObjectWithComponentFactory : public Eng::Di::IFactory<T*(std::string)> {
public:
    void Construct(Eng::Di::Container* container) { _container = container; }

    T* Create(std::string name) override { return _container->InstantiateComponentOnNewSceneObject<T>(name); }

private:
    Eng::Di::Container* _container = nullptr;
};

}  // namespace OrvikCore::Tools::ContainerAddons
