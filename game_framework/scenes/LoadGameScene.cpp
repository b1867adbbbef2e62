/*
 * Runs the handover from the loading scene to the gameplay scene as one coroutine, which Load
 * starts. The routine reports through SetProgress and holds back the new scene's activation until
 * the old event system is gone. It then waits for the scene, the level manager and the level's
 * start, in that order, before it makes the new scene active, fades and unloads.
 */
#include "game_framework/scenes/LoadGameScene.h"

#include "engine/data/SceneEvent.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/UiTweens.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/signals/OCStr.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(LoadGameScene);
ENG_REGISTER_EVENT_METHOD(LoadGameScene, Load);

void LoadGameScene::Fields(Eng::FieldVisitor& v) {
    v.Field("_eventSystem", _eventSystem);
    v.Field("_progress", _progress);
}

Eng::CanvasGroup* LoadGameScene::group() {
    // Looked up on first use and kept. Without a CanvasGroup the result stays null, and
    // LoadRoutine skips the fade.
    if (!_groupCached) _groupCached = GetComponent<Eng::CanvasGroup>();
    return _groupCached.Get();
}

void LoadGameScene::Start() { SetProgress(0.0f); }

void LoadGameScene::SetProgress(float value) {
    if (_progress) _progress->SetValue(value);
}

void LoadGameScene::Load() { StartRoutine(LoadRoutine()); }

Eng::Routine LoadGameScene::LoadRoutine() {
    co_await Eng::WaitForSeconds(kWait);
    auto op = Eng::SceneManager::LoadSceneAsync(OCStr::GameScene, Eng::LoadSceneMode::Additive);
    op->SetAllowSceneActivation(false);
    // With activation held back, 0.9 counts as loaded: a progress of 0.45 is shown as it is, and
    // at 0.9 the loop ends.
    while (op->progress() < 0.9f) {
        SetProgress(op->progress());
        co_await Eng::WaitForNextFrame();
    }
    co_await Eng::WaitForSeconds(kWait);
    // Only the gameplay scene's input event system may remain, already when its objects wake:
    // the scene activates in this frame's load step, before the end-of-frame destruction.
    if (_eventSystem) Eng::Object::DestroyImmediate(_eventSystem->sceneObject());
    _eventSystem = nullptr;
    SetProgress(0.9f);
    op->SetAllowSceneActivation(true);
    // Plain pointers only in awaited expressions: GCC 12 may destroy their temporaries twice.
    Eng::SceneLoadOperation* load = op.get();
    co_await Eng::WaitUntil([load] { return load->isDone(); });
    SetProgress(1.0f);
    // Waited for separately, so that instance() is not called before the manager reports itself
    // initialized.
    co_await Eng::WaitUntil([] { return LevelManager::initialized(); });
    co_await Eng::WaitUntil([] { return LevelManager::instance().started(); });
    Eng::SceneManager::SetActiveScene(Eng::SceneManager::GetSceneByName(OCStr::GameScene));
    if (Eng::CanvasGroup* g = group()) {
        Eng::Tween fade = Eng::Tweens::Fade(g, 0.0f, kFadeDuration).SetEase(Eng::Ease::Linear);
        co_await fade.WaitForCompletion();
    }
    // Comes last because this object belongs to the scene being unloaded.
    Eng::SceneManager::UnloadSceneAsync(sceneObject()->scene());
}

}  // namespace OrvikCore::Game
