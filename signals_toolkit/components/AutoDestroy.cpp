/*
 * Picks one random delay at start and leaves the rest to the engine: a delayed destroy, or a
 * delayed scale tween whose completion destroys the object.
 */
#include "signals_toolkit/components/AutoDestroy.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace OrvikCore::Tools {

ENG_REGISTER_TYPE(AutoDestroy);

void AutoDestroy::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("destroyDelayMinMax", destroyDelayMinMax);
    v.Field("scaleDown", scaleDown);
    v.Field("scaleDownDuration", scaleDownDuration);
    v.Field("scaleDownEase", scaleDownEase);
}

void AutoDestroy::Start() {
    const float delay = Eng::Random::Range(destroyDelayMinMax.x, destroyDelayMinMax.y);
    Eng::SceneObject* object = sceneObject();
    if (!scaleDown) {
        Eng::Object::Destroy(object, delay);
        return;
    }
    // The object may be gone before the tween completes, so the callback keeps a Ref it can test,
    // not a raw pointer.
    Eng::Ref<Eng::SceneObject> ref(object);
    // The shrink comes after the delay: 2 seconds of delay and 0.35 of shrinking end at 2.35.
    Eng::Tweens::Scale(transform(), 0.0f, scaleDownDuration)
        .SetEase(scaleDownEase)
        .SetDelay(delay)
        .SetLink(object)
        .OnComplete([ref] {
            if (ref) Eng::Object::Destroy(ref.Get());
        });
}

}  // namespace OrvikCore::Tools
