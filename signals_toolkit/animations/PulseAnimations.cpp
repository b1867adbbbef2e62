/*
 * Makes one scale pulse as a two-step sequence, out and back; no loops are set, so repeating is
 * left to the caller.
 */
#include "signals_toolkit/animations/PulseAnimations.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace OrvikCore::Tools {

Eng::Sequence PulseAnimations::PulseScaleDefault(Eng::Transform* transform, float fromScale, float toScale,
                                                 float duration) {
    if (!transform) return Eng::Tweens::NewSequence();
    // Applied at the call, before the sequence runs, so the first half starts from fromScale
    // whatever the scale was.
    transform->SetLocalScale(Eng::Vector3::one * fromScale);
    const float half = duration / 2.0f;
    return Eng::Tweens::NewSequence()
        .SetId(transform)
        .SetLink(transform->sceneObject())
        .Append(Eng::Tweens::Scale(transform, toScale, half).SetId(transform))
        .Append(Eng::Tweens::Scale(transform, fromScale, half).SetId(transform));
}

}  // namespace OrvikCore::Tools
