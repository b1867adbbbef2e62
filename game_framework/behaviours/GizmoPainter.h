#pragma once

#include "game_framework/behaviours/TinyBehaviour.h"

namespace OrvikCore::Game {

// Marks objects for editor drawing; nothing happens while the game runs.
class GizmoPainter : public TinyBehaviour {
protected:
    GizmoPainter() = default;
};

class BoxColliderGizmoPainter : public GizmoPainter {};
class SphereGizmoPainter : public GizmoPainter {};

}  // namespace OrvikCore::Game
