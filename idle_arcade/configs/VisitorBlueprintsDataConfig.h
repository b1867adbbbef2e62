#pragma once

#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/DataConfig.h"

namespace OrvikSDK::Modules::IdleArcade {

// The visitor templates of a room (VisitorCharacterView templates).
class VisitorBlueprintsDataConfig : public OrvikCore::Game::DataConfig {
public:
    std::vector<Eng::AssetRef> visitorBlueprints;

    // One of them at random; an empty reference when the list is empty.
    Eng::AssetRef Get() const;

    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikSDK::Modules::IdleArcade
