#pragma once

#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/DataConfig.h"

#include <string>

namespace OrvikSDK::Modules::IdleArcade {

// Designer data of one room: its id, which is also the level's stage id while it is the most
// advanced open room, and whether it is open without a purchase.
class RoomDataConfig : public OrvikCore::Game::DataConfig {
public:
    std::string id;
    bool activeAtStart = false;

    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikSDK::Modules::IdleArcade
