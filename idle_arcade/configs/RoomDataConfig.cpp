/*
 * Registers the room config type and hands its id and opening flag to a field visitor by key.
 */
#include "idle_arcade/configs/RoomDataConfig.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(RoomDataConfig);

void RoomDataConfig::Fields(Eng::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("activeAtStart", activeAtStart);
}

}  // namespace OrvikSDK::Modules::IdleArcade
