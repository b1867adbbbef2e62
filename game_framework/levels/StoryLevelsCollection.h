#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/DataConfig.h"

#include <string>
#include <vector>

namespace OrvikCore::Game {

// Designer data: the level templates of the story, in play order, and which of them the later
// loops replay.
class StoryLevelsCollection : public DataConfig {
public:
    virtual const std::vector<Eng::AssetRef>& levelsRef() const = 0;
    virtual const std::vector<Eng::AssetRef>& GetLoopableLevelsRef() const = 0;
    // "Override this method in inherit class." unless a collection with seasons overrides them.
    virtual int GetSeasonIndex(int levelIndex) const;
    virtual int GetLevelIndexInSeason(int levelIndex) const;
};

// Every level is loopable.
class SimpleStoryLevelsCollection : public StoryLevelsCollection {
public:
    SimpleStoryLevelsCollection() = default;
    explicit SimpleStoryLevelsCollection(std::vector<Eng::AssetRef> levels) : _levelsRef(std::move(levels)) {}

    const std::vector<Eng::AssetRef>& levelsRef() const override { return _levelsRef; }
    const std::vector<Eng::AssetRef>& GetLoopableLevelsRef() const override { return _levelsRef; }

    void Fields(Eng::FieldVisitor& v) { v.Field("_levelsRef", _levelsRef); }

private:
    std::vector<Eng::AssetRef> _levelsRef;
};

class StoryLevelsCollectionWithSeasons : public StoryLevelsCollection {
public:
    virtual std::vector<Eng::AssetRef> GetLevelRefsBySeason(const std::string& season) const = 0;
    virtual std::string GetSeasonForLevelIndex(int levelIndex) const = 0;
};

class LevelsCollection : public DataConfig {
public:
    virtual const std::vector<Eng::AssetRef>& levelsRef() const = 0;
};

}  // namespace OrvikCore::Game
