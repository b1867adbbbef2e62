/*
 * Registers a marker component that adds no fields or behaviour.
 */
#include "idle_arcade/views/rooms/MainCharacterRoomSpawnSpot.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(MainCharacterRoomSpawnSpot);

}  // namespace OrvikSDK::Modules::IdleArcade
