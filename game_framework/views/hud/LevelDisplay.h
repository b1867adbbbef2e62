#pragma once

#include <string>

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "game_framework/views/CoreView.h"

namespace Eng {
class Text;
}

namespace OrvikCore::Game {

class BonusLevelsController;
class LevelManager;

// The level's number on the HUD, set once when the scene starts: a bonus level's own number
// ("Bonus 1"), else the total number with seasons
// when the settings ask for it, else the season and the level within it ("Level 1-3"). A story
// whose collection has no seasons shows the total number.
class LevelDisplay : public CoreView {
public:
    LevelManager* levelManager = nullptr;
    Eng::Di::Optional<BonusLevelsController> bonusLevelsController;

    void Construct() override;
    void SetText(const std::string& text);

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;

    std::string _prefix;
    std::string _prefixBonusLevel;
    Eng::Ref<Eng::Text> _txtLevel;
};

}  // namespace OrvikCore::Game
