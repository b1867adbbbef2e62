#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/di/Kernel.h"
#include "engine/scene/Ref.h"
#include "game_framework/views/CoreView.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

#include <memory>
#include <string>

namespace OrvikCore::Game {

class LevelBossInfo;
class LevelSeasonInfo;
class StepModel;
class LevelVisualBounds;

// A stage of a level (a room of the idle-arcade module, a placed stage marker).
class ILevelStage {
public:
    virtual ~ILevelStage() = default;
    virtual std::string id() const = 0;
};

// Marks an object that can reach a finish trigger.
class IFinisher {
public:
    virtual ~IFinisher() = default;
};

// The component of the current level: its lifecycle flags, its stage, and the operations that
// raise the level signals on the scene hub (each with the level).
class Level : public CoreView, public Eng::Di::IInitializable {
public:
    bool started = false;
    bool finished = false;
    bool completed = false;
    bool won = false;
    bool failed = false;

    bool storyLevel() const { return _storyLevel; }
    const std::string& levelName() const { return _levelName; }
    // The steps of the level's own stages, made on first read.
    const std::shared_ptr<StepModel>& stepModel();
    // None until set, or once the stage object has gone.
    ILevelStage* currentStage() const;

    // The first LevelVisualBounds among the children (inactive ones too), cached.
    LevelVisualBounds* visualBounds();
    LevelSeasonInfo* seasonInfo();
    LevelBossInfo* bossInfo();

    // Once: sets `started`, dispatches Ready and starts listening for granted revives.
    void Initialize() override;
    void Play();
    void Finish();
    void Win();
    void Fail();
    void Next();
    void Restart();
    void Skip();
    // The same id as the current stage is refused: "Same stage's id.".
    void SetStage(ILevelStage* newStage);
    // SetStage, then ReachedStage in every case.
    void ReachedStage(ILevelStage* newStage);

    void Fields(Eng::FieldVisitor& v) override;
    void OnDestroy() override;

private:
    template <class S>
    void DispatchLevel();

    bool _storyLevel = true;
    std::string _levelName;
    std::shared_ptr<StepModel> _stepModel;
    ILevelStage* _currentStage = nullptr;
    Eng::Ref<Eng::Object> _currentStageLife;  // set when the stage is an engine object
    bool _stageIsObject = false;
    Eng::Ref<LevelVisualBounds> _visualBoundsCached;
    Eng::Ref<LevelSeasonInfo> _seasonInfoCached;
    Eng::Ref<LevelBossInfo> _bossInfoCached;
    OrvikSignals::CallbackHandle _reviveHandle;
};

}  // namespace OrvikCore::Game
