#pragma once

#include "engine/text/EnumNames.h"

namespace OrvikCore::Tools {

// The pass in which a self-updating component updates itself.
enum class UpdateMethod { None = 0, EveryFrame = 1, LateInFrame = 2, PhysicsStep = 3 };
ENG_ENUM_NAMES(UpdateMethod, None, EveryFrame, LateInFrame, PhysicsStep)

// One axis of 3D space, as a bit.
enum class Axis3D { X = 1, Y = 2, Z = 4 };
ENG_ENUM_NAMES(Axis3D, X, Y, Z)

// One axis of the screen plane, as a bit.
enum class Axis2D { X = 1, Y = 2 };
ENG_ENUM_NAMES(Axis2D, X, Y)

enum class CompareOperation { Less = 0, LessEqual = 1, Equal = 2, Great = 3, GreatEqual = 4 };
ENG_ENUM_NAMES(CompareOperation, Less, LessEqual, Equal, Great, GreatEqual)

}  // namespace OrvikCore::Tools
