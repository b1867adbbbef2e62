/*
 * Gives each money pile in the list its save key during construction, then waits for the room's
 * activation signal to start a routine that restores them one by one. The keys are set before the
 * subscription, so a pile has its key by the time that signal restores it.
 */
#include "idle_arcade/controllers/room/FreeMoneyStoragesController.h"

#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "idle_arcade/views/money/MoneyStorage.h"
#include "idle_arcade/views/money/MoneyStoragesList.h"
#include "idle_arcade/views/rooms/Room.h"

namespace OrvikSDK::Modules::IdleArcade {

namespace {

// Runs on the room, so it ends with it.
Eng::Routine RestoreOneByOne(std::vector<Eng::Ref<MoneyStorage>> piles, double interval) {
    // The list is taken by value because the routine is still running after Restore has returned.
    for (const Eng::Ref<MoneyStorage>& pile : piles) {
        // A pile destroyed in the meantime is skipped without using up an interval; three living
        // piles start at 0, 0.15 and 0.3 seconds.
        if (!pile) continue;
        pile->Restore();
        co_await Eng::WaitForSecondsRealtime(interval);
    }
}

}  // namespace

void FreeMoneyStoragesController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(room)(moneyStorages);
}

FreeMoneyStoragesController::~FreeMoneyStoragesController() {
    if (_onActivate && _onActivate->IsAddedToSignal()) _onActivate->Off();
}

void FreeMoneyStoragesController::Construct() {
    ControllerInternal::Construct();
    const std::string owner = room->sceneObject()->name();
    const auto& piles = moneyStorages->list();
    // Empty entries still use up their index: with the second of three gone, a room named Hall
    // gives Hall0 and Hall2. Reordering the list or renaming the room changes the keys.
    for (std::size_t i = 0; i < piles.size(); ++i)
        if (MoneyStorage* pile = piles[i].Get()) pile->SetSaveKey(owner + std::to_string(i));
    _onActivate = room->onActivate.Once(this, &FreeMoneyStoragesController::Restore);
}

void FreeMoneyStoragesController::Restore() {
    std::vector<Eng::Ref<MoneyStorage>> piles(moneyStorages->list().begin(), moneyStorages->list().end());
    room->StartRoutine(RestoreOneByOne(std::move(piles), kRestoreInterval));
}

}  // namespace OrvikSDK::Modules::IdleArcade
