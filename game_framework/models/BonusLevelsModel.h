#pragma once

#include "engine/data/AssetRef.h"
#include "engine/di/Interfaces.h"
#include "game_framework/api/IBonusLevelState.h"
#include "game_framework/models/CoreModel.h"

namespace OrvikCore::Game {

// Carries the bonus level the player chose across the scene reload that starts it; it lives in the
// root container for the whole process, also as the bonus-level state the level-end windows ask.
class BonusLevelsModel : public CoreModel, public IBonusLevelState {
public:
    using Interfaces = Eng::Di::Interfaces<IBonusLevelState>;

    bool isCurrLevelBonus = false;
    // An entry of the bonus collection in the settings (which outlive every scene), or none.
    const Eng::AssetRef* levelRefToPlay = nullptr;

    bool IsLevelGoingToBeBonus() const { return levelRefToPlay != nullptr; }
    bool IsCurrLevelBonus() const override { return isCurrLevelBonus; }
};

}  // namespace OrvikCore::Game
