/*
 * Presents the injected visitor stacks as a single one, keeping no totals of its own: count and
 * last visitor are read from the stacks on each call. Construct passes each stack's change signal
 * on through the collection's onChange, so the stacks must be injected before it runs.
 */
#include "idle_arcade/controllers/character/VisitorsStackingsCollection.h"

#include "engine/di/Container.h"
#include "idle_arcade/controllers/character/VisitorsStackingController.h"

namespace OrvikSDK::Modules::IdleArcade {

void VisitorsStackingsCollection::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(stackingControllers);
}

VisitorsStackingsCollection::~VisitorsStackingsCollection() {
    // The callbacks capture this collection, so one left on a stack that lives longer would call
    // into a destroyed object.
    for (const OrvikSignals::CallbackHandle& handle : _stackChanges)
        if (handle->IsAddedToSignal()) handle->Off();
}

void VisitorsStackingsCollection::Construct() {
    ControllerInternal::Construct();
    for (VisitorsStackingController* stack : stackingControllers)
        _stackChanges.push_back(stack->onChange.On([this] { onChange.Dispatch(); }));
}

int VisitorsStackingsCollection::visitorsCount() const {
    int count = 0;
    for (const VisitorsStackingController* stack : stackingControllers)
        count += static_cast<int>(stack->visitors().size());
    return count;
}

// Later stacks are not consulted: with sizes 0 and 3 this gives null although visitorsCount()
// gives 3.
VisitorCharacterModel* VisitorsStackingsCollection::GetLast() const {
    if (stackingControllers.empty() || stackingControllers.front()->visitors().empty()) return nullptr;
    return stackingControllers.front()->visitors().back();
}

void VisitorsStackingsCollection::DropAll() {
    for (VisitorsStackingController* stack : stackingControllers) stack->DropAll();
}

}  // namespace OrvikSDK::Modules::IdleArcade
