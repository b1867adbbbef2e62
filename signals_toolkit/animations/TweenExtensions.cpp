/*
 * Builds a volume tween from a getter and a setter over one audio source. Both hold a Ref, not the
 * raw pointer, since the tween can outlive the source; the getter then gives 0.
 */
#include "signals_toolkit/animations/TweenExtensions.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"

namespace OrvikCore::Tools {

Eng::Tween TweenExtensions::Volume(Eng::AudioSource* source, float endValue, float duration) {
    Eng::Ref<Eng::AudioSource> ref(source);
    return Eng::Tweens::To<float>([ref] { return ref ? ref->volume : 0.0f; },
                                  [ref](float v) {
                                      if (ref) ref->volume = v;
                                  },
                                  endValue, duration);
}

}  // namespace OrvikCore::Tools
