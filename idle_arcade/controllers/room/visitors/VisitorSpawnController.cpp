/*
 * Fills the room with visitors in timed batches while the waiting list has space. While active,
 * RunTimer counts down and starts RunBatch as a separate routine, which creates visitors one by
 * one with a delay after each. Every new model is registered in the collection before Spawn is
 * dispatched, so handlers can already find it there. The size of the waiting list is the brake on
 * both routines.
 */
#include "idle_arcade/controllers/room/visitors/VisitorSpawnController.h"

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "game_framework/signals/OCStr.h"
#include "idle_arcade/api/IVisitorSpawnAmountProvider.h"
#include "idle_arcade/configs/VisitorBlueprintsDataConfig.h"
#include "idle_arcade/controllers/room/visitors/VisitorCollection.h"
#include "idle_arcade/factories/VisitorsFactory.h"
#include "idle_arcade/models/VisitorCharacterModel.h"
#include "idle_arcade/settings/VisitorSettings.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/signals/IAStr.h"
#include "idle_arcade/views/characters/VisitorCharacterView.h"
#include "idle_arcade/views/rooms/Room.h"

namespace OrvikSDK::Modules::IdleArcade {

using OrvikCore::Game::OCStr;

void VisitorSpawnController::Inject(Eng::Di::Injector& in) {
    ControllerInternalSwitchableByState::Inject(in);
    in(collection)(characterFactory)(uep)(visitorBlueprintsConfig)(room)(spawnAmountController);
}

VisitorSpawnController::~VisitorSpawnController() {
    // The engine event provider may be gone before this controller; then there is nothing left to
    // stop the routines on.
    OrvikCore::Game::EngineEventProvider* host = _host.Get();
    if (!host) return;
    host->StopRoutine(_spawnTimer);
    for (const Eng::RoutineHandle& batch : _batches) host->StopRoutine(batch);
}

void VisitorSpawnController::Construct() {
    ControllerInternalSwitchableByState::Construct();
    _host = uep;
    AddActivationStates({OCStr::Start, OCStr::Play});
    AddDeactivationStates({IAStr::MiniGame});
}

void VisitorSpawnController::ActivateInternal() { _spawnTimer = uep->StartRoutine(RunTimer()); }

void VisitorSpawnController::DeactivateInternal() {
    // Ends the countdown only: batches already started run on. _timer keeps its value, so with 2 s
    // left the next activation waits for those 2 s.
    uep->StopRoutine(_spawnTimer);
    _spawnTimer = {};
}

int VisitorSpawnController::maxAmount() {
    return spawnAmountController ? spawnAmountController->GetSpawnMaxAmount()
                                 : VisitorSettings::def().maxAmountWaitVisitors;
}

bool VisitorSpawnController::IsAbleToSpawn() {
    // With a maximum of 5, four waiting visitors allow one more and five allow none. The limit is
    // asked for anew on each check.
    return enabled && static_cast<int>(collection->waiting.size()) < maxAmount();
}

Eng::Routine VisitorSpawnController::RunTimer() {
    const VisitorSettings& settings = VisitorSettings::def();
    for (;;) {
        while (room && !room->isReady()) co_await Eng::WaitForNextFrame();
        while (_timer > 0) {
            co_await Eng::WaitForNextFrame();
            // A full waiting list freezes the countdown instead of resetting it.
            if (IsAbleToSpawn()) _timer -= Eng::Time::deltaTime();
        }
        // Drops finished handles so the list does not grow with every batch; running ones stay for
        // the destructor to stop.
        std::erase_if(_batches, [](const Eng::RoutineHandle& batch) { return !batch.IsRunning(); });
        _batches.push_back(uep->StartRoutine(RunBatch()));
        // The next countdown begins as the batch starts, not when it ends, so batches can overlap.
        _timer = Eng::Random::Range(settings.spawnTimeMinMax.x, settings.spawnTimeMinMax.y);
    }
}

Eng::Routine VisitorSpawnController::RunBatch() {
    const VisitorSettings& settings = VisitorSettings::def();
    const int amount = Eng::Random::Range(settings.spawnAmountAtOnceMinMax.x, settings.spawnAmountAtOnceMinMax.y);
    // Space is checked again before each visitor: a batch of 3 that finds 4 of 5 places taken
    // stops after one, unless a place frees up during the delay.
    for (int i = 0; i < amount && IsAbleToSpawn(); ++i) {
        SpawnAndDispatch();
        const Eng::Vector2& delay = settings.spawnAmountAtOnceDelayBetweenEachMinMax;
        co_await Eng::WaitForSeconds(Eng::Random::Range(delay.x, delay.y));
    }
}

VisitorCharacterModel* VisitorSpawnController::Spawn() {
    // Counted before the template is checked, so a failed attempt uses up a number: if the second
    // fails, the names run 1, 3.
    ++_count;
    // The default serves only when there is no config; an invalid blueprint from a config ends in
    // the error below.
    const Eng::AssetRef blueprint =
        visitorBlueprintsConfig ? visitorBlueprintsConfig->Get() : VisitorSettings::def().defaultVisitorBlueprint;
    const Eng::SceneObject* prefab = blueprint.IsValid() ? Eng::Assets::LoadTemplate(blueprint.key()) : nullptr;
    if (!prefab) {
        Eng::Debug::LogError("No visitor template \"" + blueprint.key() + "\" to spawn from");
        return nullptr;
    }
    VisitorCharacterView* view = characterFactory->Create(prefab);
    view->sceneObject()->SetName(Eng::Format("VisitorCharacter{0}", _count));
    return collection->CreateModel(view);
}

void VisitorSpawnController::SpawnAndDispatch() {
    VisitorCharacterModel* visitor = Spawn();
    if (visitor) hub->Get<IASgnl::VisitorSignals::Spawn>()->Dispatch(visitor);
}

}  // namespace OrvikSDK::Modules::IdleArcade
