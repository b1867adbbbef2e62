/*
 * Works out the level caption in Construct and writes it to the HUD label. The sources are tried
 * in order: a bonus level, then the running total, then the season pair, with the total again as
 * the fallback. Each number is raised by one for display.
 */
#include "game_framework/views/hud/LevelDisplay.h"

#include <stdexcept>

#include "engine/data/TypeRegistry.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "game_framework/controllers/scene/BonusLevelsController.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/settings/GameCoreSettings.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(LevelDisplay);

void LevelDisplay::Fields(Eng::FieldVisitor& v) {
    CoreView::Fields(v);
    v.Field("_prefix", _prefix);
    v.Field("_prefixBonusLevel", _prefixBonusLevel);
    v.Field("_txtLevel", _txtLevel);
}

void LevelDisplay::Inject(Eng::Di::Injector& in) {
    CoreView::Inject(in);
    in(levelManager)(bonusLevelsController);
}

void LevelDisplay::Construct() {
    CoreView::Construct();
    // The bonus controller is optional, so it is tested before its model is read.
    if (bonusLevelsController && bonusLevelsController->model->isCurrLevelBonus) {
        SetText(Eng::Format("{0} {1}", _prefixBonusLevel, bonusLevelsController->bonusLevelIndex() + 1));
        return;
    }
    const GameCoreSettings::Levels& levels = GameCoreSettings::def().levels;
    // Built ahead of the branches because two of them use it: a saved value of 6 with the prefix
    // "Level" gives "Level 7".
    const std::string total = Eng::Format("{0} {1}", _prefix, levelManager->levelNumSaveProperty()->value() + 1);
    const StoryLevelsCollection* collection = levelManager->collection().get();
    if ((levels.enableSeasons.value() && levels.useTotalLevelNumWithSeasons.value()) || !collection) {
        SetText(total);
        return;
    }
    const int index = levelManager->actualLevelIndex();
    try {
        // Both look-ups finish before SetText is entered, so a throw from either leaves the label
        // for the handler to fill. Season index 1 and level index 4 read as "2-5".
        SetText(Eng::Format("{0} {1}-{2}", _prefix, collection->GetSeasonIndex(index) + 1,
                            collection->GetLevelIndexInSeason(index) + 1));
    } catch (const std::logic_error&) {
        SetText(total);  // a story without seasons refuses season look-ups
    }
}

void LevelDisplay::SetText(const std::string& text) {
    if (Eng::Text* label = _txtLevel.Get()) label->text = text;
}

}  // namespace OrvikCore::Game
