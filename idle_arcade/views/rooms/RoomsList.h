#pragma once

#include "engine/scene/Ref.h"
#include "game_framework/collections/CachedChildrenList.h"
#include "idle_arcade/views/rooms/Room.h"

#include <vector>

namespace OrvikSDK::Modules::IdleArcade {

class RoomAroundDecorValidator;

// The level's rooms: every Room below this object, inactive ones included, collected at the first
// use. The scene's rooms opening controller orders them once at start.
class RoomsList : public OrvikCore::Game::CachedChildrenList<Room> {
public:
    // Every decoration below the list, inactive ones included, collected at the first use.
    const std::vector<Eng::Ref<RoomAroundDecorValidator>>& aroundDecorValidators();

    void Fields(Eng::FieldVisitor& v) override;

private:
    std::vector<Eng::Ref<RoomAroundDecorValidator>> _aroundDecorValidators;
    bool _decorCollected = false;
};

}  // namespace OrvikSDK::Modules::IdleArcade
