#pragma once

#include "engine/scene/Component.h"

namespace OrvikSDK::Modules::IdleArcade {

// Where the main character is put at start when it last was in this spot's room.
class MainCharacterRoomSpawnSpot : public Eng::Component {
public:
    void Fields(Eng::FieldVisitor&) override {}
};

}  // namespace OrvikSDK::Modules::IdleArcade
