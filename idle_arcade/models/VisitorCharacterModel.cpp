/*
 * Keeps a visitor to one driving routine at a time and gives back its waiting spot. A routine
 * counts as active while its handle is stored or its start is in progress, and a second one is
 * then refused with a logged error. Stop or clear the routine before calling Clean, which
 * otherwise leaves the spot claimed.
 */
#include "idle_arcade/models/VisitorCharacterModel.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/routines/RoutineHost.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "idle_arcade/views/characters/VisitorCharacterView.h"
#include "idle_arcade/views/visitors/VisitorWaitSpot.h"

namespace OrvikSDK::Modules::IdleArcade {

namespace {

// The view can be gone before the model is, and the log then shows an empty name.
std::string NameOf(const Eng::Ref<VisitorCharacterView>& view) {
    const VisitorCharacterView* v = view.Get();
    return v ? v->sceneObject()->name() : std::string();
}

}  // namespace

VisitorCharacterModel::VisitorCharacterModel(VisitorCharacterView* view, VisitorCollection* collection)
    : view(view), collection(collection) {}

void VisitorCharacterModel::LogRefused() const {
    Eng::Debug::LogError("Trying to run coroutine. Impossible. Coroutine for " + NameOf(view) +
                         " is not stopped! Need to stop current before run another!");
}

void VisitorCharacterModel::activeRoutine(Eng::RoutineHandle routine) {
    // Zeroing _starting also tells a StartActiveRoutine still on the call stack that its routine
    // has been given up.
    if (routine.IsEmpty()) {
        _activeRoutine = {};
        _starting = 0;
        return;
    }
    if (hasActiveRoutine()) {
        LogRefused();
        return;
    }
    _activeRoutine = routine;
}

Eng::RoutineHandle VisitorCharacterModel::StartActiveRoutine(Eng::RoutineHost& host, Eng::Routine routine) {
    if (hasActiveRoutine()) {
        LogRefused();
        return {};
    }
    // Each start takes a new number. Say start 1 runs a routine that clears itself and starts
    // another as number 2: back in start 1, _starting is 0 and not 1, so the handle stored by
    // start 2 is left alone.
    const std::uint64_t ticket = ++_tickets;
    _starting = ticket;
    // The routine's body runs up to its first wait inside this call and may call back into this
    // model, so _starting must be set beforehand.
    const Eng::RoutineHandle handle = host.StartRoutine(std::move(routine));
    // Cleared meanwhile, or a nested start took over: the routine is no longer the visitor's.
    if (_starting != ticket) return handle;
    _starting = 0;
    // A routine that has already ended is not stored, so it can't block the next start.
    if (handle.IsRunning()) _activeRoutine = handle;
    return handle;
}

void VisitorCharacterModel::StopActiveRoutine() {
    // The handle is emptied before the stop, so code that runs during it already finds no active
    // routine.
    const Eng::RoutineHandle running = std::exchange(_activeRoutine, {});
    _starting = 0;
    if (Eng::RoutineScheduler* scheduler = Eng::RoutineScheduler::Current()) scheduler->Stop(running);
}

void VisitorCharacterModel::ReleaseWaitSpot() {
    // The spot may name another visitor by now, and that claim must stay.
    if (VisitorWaitSpot* spot = waitSpot.Get(); spot && spot->visitorModel == this) spot->visitorModel = nullptr;
    waitSpot = nullptr;
}

void VisitorCharacterModel::Clean() {
    if (hasActiveRoutine()) {
        Eng::Debug::LogError("Coroutine for " + NameOf(view) + " is not stopped! Need to stop before clean model!");
        return;
    }
    ReleaseWaitSpot();
}

}  // namespace OrvikSDK::Modules::IdleArcade
