/*
 * Reacts to each Enter signal by starting MoveToWaitSpot as the visitor's active routine on uep.
 * The routine polls until a spot is free, links visitor and spot to each other, walks the visitor
 * there and dispatches ReachedWaitSpot. Visitor and view can vanish during a wait, so both are
 * tested again after each one.
 */
#include "idle_arcade/controllers/room/visitors/VisitorWaitingController.h"

#include "engine/math/Quaternion.h"
#include "engine/pathfinding/PathAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "idle_arcade/models/VisitorCharacterModel.h"
#include "idle_arcade/settings/VisitorSettings.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/characters/VisitorCharacterView.h"
#include "idle_arcade/views/visitors/VisitorWaitSpot.h"
#include "idle_arcade/views/visitors/VisitorWaitSpots.h"

namespace OrvikSDK::Modules::IdleArcade {

using Visitor = IASgnl::VisitorSignals;

void VisitorWaitingController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(waitSpots)(uep);
}

VisitorWaitingController::~VisitorWaitingController() {
    if (_enter && _enter->IsAddedToSignal()) _enter->Off();
}

void VisitorWaitingController::Construct() {
    ControllerInternal::Construct();
    _enter = hub->Get<Visitor::Enter>()->On(this, &VisitorWaitingController::RunMoveToWaitSpot);
}

void VisitorWaitingController::RunMoveToWaitSpot(VisitorCharacterModel* visitorModel) {
    if (!visitorModel) return;
    visitorModel->StartActiveRoutine(*uep, MoveToWaitSpot(visitorModel->weak_from_this()));
}

Eng::Routine VisitorWaitingController::MoveToWaitSpot(std::weak_ptr<VisitorCharacterModel> life) {
    // The lock is dropped at once, so this raw pointer doesn't keep the visitor alive; it may be
    // used after a wait only once life.expired() has been tested.
    VisitorCharacterModel* visitor = life.lock().get();
    const Eng::Ref<VisitorCharacterView> view = visitor ? visitor->view : nullptr;
    if (!view) co_return;
    while (!waitSpots->HasFree()) {
        co_await Eng::WaitForSeconds(kPollInterval);
        if (life.expired() || !view) co_return;
    }
    // No wait lies between the HasFree test and this claim, so two visitors polling for the last
    // spot can't both get it.
    VisitorWaitSpot* spot = waitSpots->GetFree(view->transform()->position());
    spot->visitorModel = visitor;
    visitor->waitSpot = spot;
    const Eng::Ref<VisitorWaitSpot> claimed(spot);

    view->SetWalkingSpeed(1);
    Eng::PathAgent* agent = view->pathAgent();
    if (agent) {
        agent->maxSpeed = VisitorSettings::def().walkingSpeed;
        agent->SetDestination(spot->transform()->position());
    }
    // The arrival test holds already in the frame the destination is set.
    while (agent && !agent->reachedEndOfPath()) {
        co_await Eng::WaitForNextFrame();
        if (life.expired() || !view) co_return;
    }
    if (!visitor->hasActiveRoutine() || !claimed) co_return;
    visitor->activeRoutine({});
    view->SetWalkingSpeed(0);
    Eng::Transform* t = view->transform();
    // Neither tween is awaited: ReachedWaitSpot goes out while the 0.3 s settle is still running,
    // so listeners can't assume the final position.
    Eng::Tweens::Move(t, claimed->transform()->position(), kSettleDuration).SetId(visitor).SetLink(view->sceneObject());
    Eng::Tweens::RotateQuaternion(t, Eng::Quaternion::LookRotation(claimed->visitorEndDirection()), kSettleDuration)
        .SetId(visitor)
        .SetLink(view->sceneObject());
    hub->Get<Visitor::ReachedWaitSpot>()->Dispatch(visitor);
}

}  // namespace OrvikSDK::Modules::IdleArcade
