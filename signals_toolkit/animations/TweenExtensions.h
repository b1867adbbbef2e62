#pragma once

#include "engine/tween/Tween.h"

namespace Eng {
class AudioSource;
}

namespace OrvikCore::Tools {

struct TweenExtensions {
    // A float tween from the source's volume at the start to endValue, written into the volume at
    // every step; once the source is gone it writes nothing.
    static Eng::Tween Volume(Eng::AudioSource* source, float endValue, float duration);
};

}  // namespace OrvikCore::Tools
