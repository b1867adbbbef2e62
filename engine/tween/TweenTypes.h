#pragma once

#include <cstdint>

#include "engine/text/EnumNames.h"

namespace Eng {

// What happens when a tween that loops reaches the end of a loop.
enum class LoopType : std::uint8_t {
    Restart,  // jump back to the start and play forward again
    Yoyo,     // play backward to the start, then forward again, and so on
};
ENG_ENUM_NAMES(LoopType, Restart, Yoyo)

// Which clock drives a tween.
enum class UpdateType : std::uint8_t {
    Normal,  // the frame loop, after LateUpdate
    Manual,  // only Tweens::ManualUpdate
};

// When a tween dies with the scene object it is linked to.
enum class LinkBehaviour : std::uint8_t {
    KillOnDestroy,  // when the object is destroyed
    KillOnDisable,  // also as soon as the object is inactive in the hierarchy
};

// How an Euler rotation tween turns.
enum class RotateMode : std::uint8_t {
    Fast,           // each angle the shortest way, never more than 180 degrees
    FastBeyond360,  // straight from the start angles to the end angles, whole turns included
};

enum class PathType : std::uint8_t {
    Linear,      // straight segments between the points
    CatmullRom,  // a smooth curve through every point
};

}  // namespace Eng
