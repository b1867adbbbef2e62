#pragma once

#include <cstdint>

#include "engine/text/EnumNames.h"

namespace Eng {

// Robert Penner's easing curves. Each maps progress t in [0, 1] to an eased value that is 0 at
// t = 0 and 1 at t = 1; Back and Elastic overshoot in between.
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Back curves overshoot by this much unless told otherwise (about 10 %).
inline constexpr double kEaseBackOvershoot = 1.70158;

// The eased value of progress t, computed in double precision. t outside [0, 1] is clamped.
double Evaluate(Ease ease, double t);

// Names as documents and texts write them ("OutBack").
ENG_ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
               InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
               OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
               OutBounce, InOutBounce)

}  // namespace Eng
