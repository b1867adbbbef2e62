#pragma once

#include "engine/data/AssetRef.h"
#include "game_framework/models/CoreModel.h"

namespace OrvikCore::Game {

// Carries the bonus level the player chose across the scene reload that starts it; it lives in the
// root container for the whole process.
class BonusLevelsModel : public CoreModel {
public:
    bool isCurrLevelBonus = false;
    // An entry of the bonus collection in the settings (which outlive every scene), or none.
    const Eng::AssetRef* levelRefToPlay = nullptr;

    bool IsLevelGoingToBeBonus() const { return levelRefToPlay != nullptr; }
};

}  // namespace OrvikCore::Game
