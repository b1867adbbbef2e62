/*
 * Turns the level's index in the whole collection into its place within its own season and
 * publishes both that place and the season's size as a StepModel. It runs once at start, and
 * readers such as SeasonsPresenter must ask for the model after that.
 */
#include "game_framework/steps/SeasonsController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/levels/StoryLevelsCollection.h"

namespace OrvikCore::Game {

void SeasonsController::Initialize() {
    const auto* collection = dynamic_cast<const StoryLevelsCollectionWithSeasons*>(levelManager->collection().get());
    if (!collection) {
        Eng::Debug::LogError(kNoSeasons);
        return;
    }
    const int levelIndex = levelManager->actualLevelIndex();
    const std::vector<Eng::AssetRef> refs =
        collection->GetLevelRefsBySeason(collection->GetSeasonForLevelIndex(levelIndex));
    const std::vector<Eng::AssetRef>& levels = collection->levelsRef();
    // Stays -1 when the level is out of range or not among its season's levels; the builder then
    // shows no mark as passed or selected.
    int index = -1;
    if (levelIndex >= 0 && levelIndex < static_cast<int>(levels.size())) {
        const std::string& current = levels[static_cast<std::size_t>(levelIndex)].AssetGUID();
        // Matches by asset GUID. If the season holds the collection's levels 5 to 8 in order,
        // level 6 gets index 1 of 4.
        const auto found =
            std::find_if(refs.begin(), refs.end(), [&](const Eng::AssetRef& r) { return r.AssetGUID() == current; });
        if (found != refs.end()) index = static_cast<int>(found - refs.begin());
    }
    _stepModel = std::make_shared<StepModel>(index, static_cast<int>(refs.size()));
}

}  // namespace OrvikCore::Game
