#pragma once

#include "engine/data/Instantiate.h"
#include "engine/scene/SceneObject.h"

namespace OrvikCore::Tools {

// Instances of object templates that carry the template's own name, not a "(Clone)" one.
class BlueprintUtils {
public:
    // Under parent, keeping the template's local placement. A missing template is a programming
    // error: "Instance is null" is logged as an exception, then the instantiation throws.
    static Eng::SceneObject* Instantiate(const Eng::SceneObject* blueprint, Eng::Transform* parent);

    template <class T>
        requires std::is_base_of_v<Eng::Component, T>
    static T* Instantiate(const T* blueprint, Eng::Transform* parent) {
        if (!blueprint) LogMissing();
        T* instance = Eng::Instantiate(blueprint, parent);
        if (instance) instance->sceneObject()->SetName(blueprint->sceneObject()->name());
        return instance;
    }

private:
    static void LogMissing();
};

class BlueprintTransformExtensions {
public:
    // Template editing only: nothing to revert while the game runs.
    static bool RevertAllAddedChildren(Eng::Transform&) { return false; }
};

}  // namespace OrvikCore::Tools
