#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Behaviour.h"

namespace OrvikCore::Game {

// Marks the project's object; nothing in the framework looks it up.
class OCProjectFacade : public Eng::Behaviour {
public:
    void Fields(Eng::FieldVisitor&) {}
};

}  // namespace OrvikCore::Game
