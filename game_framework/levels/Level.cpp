/*
 * Keeps a level's lifecycle flags and raises a hub signal for each step of its life. Finish, Win
 * and Fail test a flag first, set it, then dispatch, so listeners see the new state and a repeated
 * call does nothing. Win and Fail share `completed`, which a granted revive clears. Without a hub
 * the flags still change, but no signal goes out.
 */
#include "game_framework/levels/Level.h"

#include "engine/core/Debug.h"
#include "engine/data/TypeRegistry.h"
#include "game_framework/levels/LevelMarkers.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/steps/StepModel.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(Level);
ENG_REGISTER_TYPE(LevelBossInfo);
ENG_REGISTER_TYPE(LevelGCTDisable);
ENG_REGISTER_TYPE(LevelId);
ENG_REGISTER_TYPE(LevelSeasonInfo);
ENG_REGISTER_TYPE(LevelStageMB);
ENG_REGISTER_TYPE(LevelVisualBounds);

void Level::Fields(Eng::FieldVisitor& v) {
    v.Field("_storyLevel", _storyLevel);
    v.Field("_levelName", _levelName);
}

// An engine object can be destroyed while the raw pointer stays, so its reference is tested first;
// any other stage is returned untested and must be kept alive by its owner.
ILevelStage* Level::currentStage() const {
    if (_stageIsObject && !_currentStageLife) return nullptr;
    return _currentStage;
}

const std::shared_ptr<StepModel>& Level::stepModel() {
    if (!_stepModel) _stepModel = std::make_shared<StepModel>();
    return _stepModel;
}

LevelVisualBounds* Level::visualBounds() {
    // A miss is not remembered: while no bounds are found, each call searches the children again.
    if (!_visualBoundsCached) _visualBoundsCached = GetComponentInChildren<LevelVisualBounds>(true);
    return _visualBoundsCached.Get();
}

LevelSeasonInfo* Level::seasonInfo() {
    if (!_seasonInfoCached) _seasonInfoCached = GetComponent<LevelSeasonInfo>();
    return _seasonInfoCached.Get();
}

LevelBossInfo* Level::bossInfo() {
    if (!_bossInfoCached) _bossInfoCached = GetComponent<LevelBossInfo>();
    return _bossInfoCached.Get();
}

template <class S>
void Level::DispatchLevel() {
    if (hub) hub->Get<S>()->Dispatch(this);
}

void Level::Initialize() {
    if (started) return;
    // Set before the dispatch, so an Initialize called from a Ready handler returns at once.
    started = true;
    DispatchLevel<OCSgnl::LevelSignals::Ready>();
    if (!hub) return;
    // A granted revive lets the level be won or failed again.
    _reviveHandle = hub->Get<OCSgnl::ReviveSignals::Apply>()->On([this] {
        // After Fail both flags are true; clearing them lets a later Win pass its `completed`
        // test. `won` and `finished` are left as they are.
        completed = false;
        failed = false;
    });
}

void Level::Play() { DispatchLevel<OCSgnl::LevelSignals::Play>(); }

void Level::Finish() {
    if (finished) return;
    finished = true;
    won = true;
    DispatchLevel<OCSgnl::LevelSignals::Finish>();
}

void Level::Win() {
    if (completed) return;
    completed = true;
    won = true;
    DispatchLevel<OCSgnl::LevelSignals::Win>();
}

void Level::Fail() {
    if (completed) return;
    completed = true;
    failed = true;
    DispatchLevel<OCSgnl::LevelSignals::Fail>();
}

void Level::Next() { DispatchLevel<OCSgnl::LevelSignals::Next>(); }
void Level::Restart() { DispatchLevel<OCSgnl::LevelSignals::Restart>(); }
void Level::Skip() { DispatchLevel<OCSgnl::LevelSignals::Skip>(); }

void Level::SetStage(ILevelStage* newStage) {
    ILevelStage* current = currentStage();
    if (current && newStage && current->id() == newStage->id()) {
        Eng::Debug::LogError("Same stage's id.");
        return;
    }
    _currentStage = newStage;
    // The cast finds out whether the stage is also an engine object; a null stage gives null,
    // which leaves the level with no stage.
    auto* object = dynamic_cast<Eng::Object*>(newStage);
    _stageIsObject = object != nullptr;
    _currentStageLife = object;
}

void Level::ReachedStage(ILevelStage* newStage) {
    SetStage(newStage);
    DispatchLevel<OCSgnl::LevelSignals::ReachedStage>();
}

void Level::OnDestroy() {
    // The callback captures this level, so it has to be off the hub before the level is gone.
    if (_reviveHandle) _reviveHandle->Off();
    CoreView::OnDestroy();
}

}  // namespace OrvikCore::Game
