#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game_framework/collections/CachedChildrenList.h"
#include "game_framework/upgrades/UpgradePropertyDataConfig.h"
#include "idle_arcade/views/rooms/Room.h"

namespace OrvikSDK::Modules::IdleArcade {

class RoomAroundDecorValidator;

// The level's rooms: every Room below this object, inactive ones included, collected at the first
// use. The scene's rooms opening controller orders them once at start.
class RoomsList : public OrvikCore::Game::CachedChildrenList<Room> {
public:
    // Every decoration below the list, inactive ones included, collected at the first use.
    const std::vector<Eng::Ref<RoomAroundDecorValidator>>& aroundDecorValidators();
    // Its value curve prices the room opening spots that have no fixed price.
    const OrvikCore::Game::UpgradePropertyDataConfig* openingPriceUpgrade() const { return _openingPriceUpgrade.get(); }

    void Fields(Eng::FieldVisitor& v) override;

private:
    std::shared_ptr<OrvikCore::Game::UpgradePropertyDataConfig> _openingPriceUpgrade;
    std::vector<Eng::Ref<RoomAroundDecorValidator>> _aroundDecorValidators;
    bool _decorCollected = false;
};

}  // namespace OrvikSDK::Modules::IdleArcade
