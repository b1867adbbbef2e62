/*
 * Supplies the transform that carried visitors hang from and loads the references set in the scene
 * data.
 */
#include "idle_arcade/views/carrying/LayOnShoulderVisitorsStackingCarrier.h"

#include "engine/animation/Animator.h"
#include "engine/data/TypeRegistry.h"
#include "game_framework/animation/AnimatorParameterApplier.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(LayOnShoulderVisitorsStackingCarrier);

void LayOnShoulderVisitorsStackingCarrier::Fields(Eng::FieldVisitor& v) {
    VisitorsStackingCarrier::Fields(v);
    v.Field("_container", _container);
    v.Field("_carryOnShoulder", _carryOnShoulder);
}

// Falling back to the carrier's own transform gives callers a parent for the visitors even when no
// container is set.
Eng::Transform* LayOnShoulderVisitorsStackingCarrier::container() const {
    if (Eng::Transform* set = _container.Get()) return set;
    return transform();
}

}  // namespace OrvikSDK::Modules::IdleArcade
