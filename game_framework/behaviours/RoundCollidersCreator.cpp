/*
 * Rebuilds a ring of blueprint instances under its own transform: Create clears the children
 * first, so a second call replaces the ring instead of doubling it.
 */
#include "game_framework/behaviours/RoundCollidersCreator.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "signals_toolkit/utils/BlueprintUtils.h"
#include "signals_toolkit/utils/TransformExtensions.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(RoundCollidersCreator);

void RoundCollidersCreator::Fields(Eng::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("_blueprint", _blueprint);
    v.Field("_amount", _amount);
    v.Field("_axis", _axis);
}

void RoundCollidersCreator::Create() {
    using Tools::TransformExtensions;
    Eng::Transform* self = transform();
    TransformExtensions::DestroyAllChildren(*self, 0);
    for (int i = 0; i < _amount; ++i) {
        Eng::Transform* instance = Tools::BlueprintUtils::Instantiate(_blueprint.Get(), self);
        TransformExtensions::Reset(*instance);
        // With _amount 8 the step is 45 degrees and the angles run from 0 to 315, so the last
        // instance does not fall on the first.
        instance->SetLocalEulerAngles(_axis * (360.0f / static_cast<float>(_amount) * static_cast<float>(i)));
    }
}

}  // namespace OrvikCore::Game
