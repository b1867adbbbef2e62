/*
 * Copies an object template under a parent and gives the copy the template's name; the
 * missing-template log is shared with the component overload in the header.
 */
#include "signals_toolkit/utils/BlueprintUtils.h"

#include "engine/core/Debug.h"

namespace OrvikCore::Tools {

void BlueprintUtils::LogMissing() { Eng::Debug::LogException("Instance is null"); }

Eng::SceneObject* BlueprintUtils::Instantiate(const Eng::SceneObject* blueprint, Eng::Transform* parent) {
    if (!blueprint) LogMissing();
    Eng::SceneObject* instance = Eng::Instantiate(blueprint, parent);
    if (instance) instance->SetName(blueprint->name());
    return instance;
}

}  // namespace OrvikCore::Tools
