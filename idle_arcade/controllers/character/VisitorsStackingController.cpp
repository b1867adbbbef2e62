/*
 * Keeps the list of visitors stacked on one character, in step with each visitor's
 * stackingController pointer back to it. Interact signals add visitors through Stack; they leave
 * singly through Remove or together through DropAll. Each path updates the list and the pointer
 * around its internal step and dispatches onChange last.
 */
#include "idle_arcade/controllers/character/VisitorsStackingController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/di/Container.h"
#include "idle_arcade/controllers/room/visitors/VisitorCollection.h"
#include "idle_arcade/models/InteractorCharacterModel.h"
#include "idle_arcade/models/VisitorCharacterModel.h"
#include "idle_arcade/settings/InteractSettings.h"
#include "idle_arcade/signals/IASgnl.h"

namespace OrvikSDK::Modules::IdleArcade {

void VisitorsStackingController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(_container);
}

VisitorsStackingController::~VisitorsStackingController() {
    for (const OrvikSignals::CallbackHandle& handle : _subscriptions)
        if (handle && handle->IsAddedToSignal()) handle->Off();
}

void VisitorsStackingController::Construct() {
    ControllerInternal::Construct();
    // Read once: switching the setting later neither adds nor removes this subscription.
    if (InteractSettings::def().enableDropAll)
        _subscriptions.push_back(hub->Get<IASgnl::Misc::DropAll>()->On([this] {
            if (!_visitors.empty()) DropAll();
        }));
    _subscriptions.push_back(hub->Get<IASgnl::VisitorSignals::Interact>()->On(this, &VisitorsStackingController::Stack));
}

InteractorCharacterModel* VisitorsStackingController::interactor() {
    if (!_interactor && _container) _interactor = _container->TryResolve<InteractorCharacterModel>();
    return _interactor;
}

bool VisitorsStackingController::CanStack(VisitorCharacterModel*) { return true; }

bool VisitorsStackingController::Holds(const VisitorCharacterModel* visitor) const {
    return std::find(_visitors.begin(), _visitors.end(), visitor) != _visitors.end();
}

void VisitorsStackingController::Forget(VisitorCharacterModel* visitor) {
    _visitors.erase(std::remove(_visitors.begin(), _visitors.end(), visitor), _visitors.end());
    // Cleared only while it still points here, so a visitor already taken by another controller
    // keeps its new one.
    if (visitor->stackingController == this) visitor->stackingController = nullptr;
}

void VisitorsStackingController::Stack(InteractorCharacterModel* interactorModel, VisitorCharacterModel* visitorModel) {
    if (!visitorModel || interactorModel != interactor()) return;
    if (Holds(visitorModel)) {
        Eng::Debug::LogError("Already in list");
        return;
    }
    visitorModel->ReleaseWaitSpot();
    // Pointer and list are set before StackInternal, so if that step gives the visitor up through
    // Remove, Holds finds it and the removal goes through.
    visitorModel->stackingController = this;
    _visitors.push_back(visitorModel);
    // May give the visitor up again (no room on the carrier), destroying it: not touched after.
    StackInternal(visitorModel);
    onChange.Dispatch();
}

void VisitorsStackingController::Remove(VisitorCharacterModel* visitorModel) {
    if (!visitorModel || !Holds(visitorModel)) return;
    // Done first, so RemoveInternal runs with the visitor already out of the list.
    Forget(visitorModel);
    RemoveInternal(visitorModel);
    onChange.Dispatch();
}

void VisitorsStackingController::DropAll() {
    if (_visitors.empty()) return;
    // Listeners of Drop may change the stack: walk a copy.
    const std::vector<VisitorCharacterModel*> dropped = _visitors;
    // The list and the pointers are still intact here, so listeners of Drop see the visitors as
    // held. The signal goes to the hub of the visitor's own collection; without one it is left
    // out.
    for (VisitorCharacterModel* visitor : dropped)
        if (visitor->collection && visitor->collection->hub)
            visitor->collection->hub->Get<IASgnl::VisitorSignals::Drop>()->Dispatch(visitor);
    DropAllInternal();
    // The copied pointers are read again, so the visitors must outlive both the Drop listeners and
    // DropAllInternal.
    for (VisitorCharacterModel* visitor : dropped)
        if (visitor->stackingController == this) visitor->stackingController = nullptr;
    _visitors.clear();
    // Sent once for the whole drop: three visitors can give three Drop signals but one onChange
    // from here.
    onChange.Dispatch();
}

}  // namespace OrvikSDK::Modules::IdleArcade
