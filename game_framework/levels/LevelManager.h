#pragma once

#include "engine/data/AssetRef.h"
#include "engine/scene/Ref.h"
#include "game_framework/levels/StoryLevelsCollection.h"
#include "game_framework/saves/CoreSaveProperties.h"
#include "game_framework/signals/OCSgnl.h"

#include <memory>
#include <optional>
#include <vector>

namespace Eng::Di {
class SceneContext;
}

namespace OrvikCore::Game {

class Level;
class LevelManager;

// What a loop selector chose for a scene start.
struct LoopChoice {
    int index = 0;  // into levelsRef in the first loop, into the loopable levels from the second loop on
    std::optional<bool> randomLevel;  // set: whether the choice was a random one
    bool rememberIndex = false;       // saved as the previously played index
};

// Which index to play at a scene start. A selector reads the manager and the saved progress and
// changes neither: the manager applies its choice.
class ILoopSelector {
public:
    virtual ~ILoopSelector() = default;
    virtual LoopChoice GetIndex(const LevelManager& levelManager) const = 0;
};

// The loopable levels again in order.
class RepeatLoop final : public ILoopSelector {
public:
    LoopChoice GetIndex(const LevelManager& levelManager) const override;
};

// In order through the first loop, then a random loopable level after each win (another one than
// the last), the same one again after a loss.
class RandomLoopAfterFirstLoop final : public ILoopSelector {
public:
    LoopChoice GetIndex(const LevelManager& levelManager) const override;
};

// Process-wide choice and loading of levels. It is made at the first read of `instance` and is
// never reset while the game runs (a process reset, Eng::ProcessState, ends it with the root
// container); it binds itself and its three save properties into the root container. Each scene
// start chooses the level from the saved level number, loads its template (once), instantiates it
// under the scene context, adds the level's installers to that context and runs it.
class LevelManager {
public:
    // Level numbers beyond this are clamped to it, so that the loop, the level shown and the
    // next level number stay within int.
    static constexpr int kMaxLevelNum = 1'000'000'000;

    static LevelManager& instance();
    static bool initialized() { return _initialized; }
    // When a scene hands over its context, and when a level's scene context has run.
    static TheSignalSceneContext onSceneStart;
    static TheSignalLevel onLevelRun;

    // The saved progress; the level controller writes it.
    LevelNumSaveProperty* levelNumSaveProperty() const { return _levelNumSaveProperty.get(); }
    LevelPrevPlayedIndexSaveProperty* levelPrevPlayedIndex() const { return _levelPrevPlayedIndex.get(); }
    LevelPrevPlayedIndexWinSaveProperty* levelPrevPlayedIndexWin() const { return _levelPrevPlayedIndexWin.get(); }

    const ILoopSelector& loopSelector() const { return *_loopSelector; }
    const std::shared_ptr<const StoryLevelsCollection>& collection() const { return _collection; }
    const std::vector<const Eng::AssetRef*>& loopableLevelsRef() const { return _loopableLevelsRef; }
    // False until the first level has run; never cleared.
    bool started() const { return _started; }
    // Computed at every scene start.
    int loop() const { return _loop; }
    bool selectedRandomLevel() const { return _selectedRandomLevel; }
    int selectedLevelIndex() const { return _selectedLevelIndex; }
    int actualLevelIndex() const { return _actualLevelIndex; }

    Eng::Di::SceneContext* sceneContext() const { return _sceneContext.Get(); }
    Level* level() const { return _level.Get(); }
    const std::vector<Eng::AssetRef>& levelsRef() const;
    int count() const { return static_cast<int>(levelsRef().size()); }
    int loopableCount() const { return static_cast<int>(_loopableLevelsRef.size()); }

    // Chooses, loads and runs the level of this scene; returns before the level exists.
    void StartScene(Eng::Di::SceneContext* context);
    // The next StartScene plays this level instead of the computed one. The reference must live
    // as long as its collection (it is compared by identity with the one played before).
    void RequestLevelToLoadNext(const Eng::AssetRef* reference);
    int ConvertLevelNumToLoopedLevelNum(int levelNum) const { return ConvertLevelNumToLoopedLevelNum(levelNum, _loop); }
    int ConvertLevelNumToLoopedLevelNum(int levelNum, int loop) const;

private:
    LevelManager() = default;
    void Initialize();
    // The saved level number, put back within 0..kMaxLevelNum (and saved so) when it is not.
    int ValidLevelNum();
    // Null with an error when the saved progress cannot choose a level of the collection.
    const Eng::AssetRef* ChooseReference();
    void LoadAndCreate(const Eng::AssetRef* reference);
    void OnInstantiated(Eng::SceneObject* instance);
    void RunLevel(Eng::SceneObject* levelObject);

    static std::unique_ptr<LevelManager>& Slot();
    // Makes the next read of `instance` build a new manager (a process reset).
    static void Reset();
    static const bool _resetRegistered;
    static inline bool _initialized = false;

    std::unique_ptr<LevelNumSaveProperty> _levelNumSaveProperty;
    std::unique_ptr<LevelPrevPlayedIndexSaveProperty> _levelPrevPlayedIndex;
    std::unique_ptr<LevelPrevPlayedIndexWinSaveProperty> _levelPrevPlayedIndexWin;
    std::unique_ptr<ILoopSelector> _loopSelector;
    std::shared_ptr<const StoryLevelsCollection> _collection;
    std::vector<const Eng::AssetRef*> _loopableLevelsRef;
    bool _started = false;
    int _loop = 1;
    bool _selectedRandomLevel = false;
    int _selectedLevelIndex = 0;
    int _actualLevelIndex = 0;

    Eng::Ref<Eng::Di::SceneContext> _sceneContext;
    Eng::Ref<Level> _level;
    const Eng::AssetRef* _currLevelAR = nullptr;
    const Eng::AssetRef* _prevLevelAR = nullptr;
    const Eng::AssetRef* _requestedLevel = nullptr;
};

}  // namespace OrvikCore::Game
