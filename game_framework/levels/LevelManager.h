#pragma once

#include "engine/data/AssetRef.h"
#include "engine/scene/Ref.h"
#include "game_framework/levels/StoryLevelsCollection.h"
#include "game_framework/saves/CoreSaveProperties.h"
#include "game_framework/signals/OCSgnl.h"

#include <memory>
#include <vector>

namespace Eng::Di {
class SceneContext;
}

namespace OrvikCore::Game {

class Level;
class LevelManager;

// Which index to play at a scene start: into levelsRef in the first loop, into the loopable levels
// from the second loop on.
class ILoopSelector {
public:
    virtual ~ILoopSelector() = default;
    virtual int GetIndex(LevelManager& levelManager) = 0;
};

// The loopable levels again in order.
class RepeatLoop final : public ILoopSelector {
public:
    int GetIndex(LevelManager& levelManager) override;
};

// In order through the first loop, then a random loopable level after each win (another one than
// the last), the same one again after a loss.
class RandomLoopAfterFirstLoop final : public ILoopSelector {
public:
    int GetIndex(LevelManager& levelManager) override;
};

// Process-wide choice and loading of levels. It is made at the first read of `instance` and never
// reset; it binds itself and its three save properties into the root container. Each scene start
// chooses the level from the saved level number, loads its template (once), instantiates it under
// the scene context, adds the level's installers to that context and runs it.
class LevelManager {
public:
    static LevelManager& instance();
    static bool initialized() { return _initialized; }
    // When a scene hands over its context, and when a level's scene context has run.
    static TheSignalSceneContext onSceneStart;
    static TheSignalLevel onLevelRun;

    std::unique_ptr<LevelNumSaveProperty> levelNumSaveProperty;
    std::unique_ptr<LevelPrevPlayedIndexSaveProperty> levelPrevPlayedIndex;
    std::unique_ptr<LevelPrevPlayedIndexWinSaveProperty> levelPrevPlayedIndexWin;
    std::unique_ptr<ILoopSelector> loopSelector;
    std::shared_ptr<const StoryLevelsCollection> collection;
    std::vector<const Eng::AssetRef*> loopableLevelsRef;
    bool started = false;
    int loop = 1;
    bool selectedRandomLevel = false;
    int selectedLevelIndex = 0;
    int actualLevelIndex = 0;

    Eng::Di::SceneContext* sceneContext() const { return _sceneContext.Get(); }
    Level* level() const { return _level.Get(); }
    const std::vector<Eng::AssetRef>& levelsRef() const;
    int count() const { return static_cast<int>(levelsRef().size()); }
    int loopableCount() const { return static_cast<int>(loopableLevelsRef.size()); }

    // Chooses, loads and runs the level of this scene; returns before the level exists.
    void StartScene(Eng::Di::SceneContext* context);
    // The next StartScene plays this level instead of the computed one. The reference must live
    // as long as its collection (it is compared by identity with the one played before).
    void RequestLevelToLoadNext(const Eng::AssetRef* reference);
    int ConvertLevelNumToLoopedLevelNum(int levelNum) const { return ConvertLevelNumToLoopedLevelNum(levelNum, loop); }
    int ConvertLevelNumToLoopedLevelNum(int levelNum, int loop) const;

    // Makes the next read of `instance` build a new manager (tests; the end of the process).
    static void Reset();

private:
    LevelManager() = default;
    void Initialize();
    // Null with an error when the saved progress cannot choose a level of the collection.
    const Eng::AssetRef* ChooseReference();
    void LoadAndCreate(const Eng::AssetRef* reference);
    void OnInstantiated(Eng::SceneObject* instance);
    void RunLevel(Eng::SceneObject* levelObject);

    static std::unique_ptr<LevelManager>& Slot();
    static inline bool _initialized = false;

    Eng::Ref<Eng::Di::SceneContext> _sceneContext;
    Eng::Ref<Level> _level;
    const Eng::AssetRef* _currLevelAR = nullptr;
    const Eng::AssetRef* _prevLevelAR = nullptr;
    const Eng::AssetRef* _requestedLevel = nullptr;
};

}  // namespace OrvikCore::Game
