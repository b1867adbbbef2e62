#pragma once

#include "game_framework/properties/AuditedBoolRuntimeProperty.h"

namespace OrvikCore::Game {

// Whether a tutorial is running: each running tutorial holds it.
class IsTutorialActiveRuntimeProperty : public AuditedBoolRuntimeProperty {};

}  // namespace OrvikCore::Game
