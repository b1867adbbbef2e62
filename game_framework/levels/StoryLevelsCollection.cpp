/*
 * Makes the season queries throw std::logic_error by default, so a collection without seasons
 * fails loudly instead of returning a made-up index.
 */
#include "game_framework/levels/StoryLevelsCollection.h"

#include "engine/data/TypeRegistry.h"

#include <stdexcept>

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(SimpleStoryLevelsCollection);

int StoryLevelsCollection::GetSeasonIndex(int) const { throw std::logic_error("Override this method in inherit class."); }

int StoryLevelsCollection::GetLevelIndexInSeason(int) const {
    throw std::logic_error("Override this method in inherit class.");
}

}  // namespace OrvikCore::Game
