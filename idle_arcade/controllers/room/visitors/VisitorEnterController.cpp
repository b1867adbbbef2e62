/*
 * Listens on the hub for visitors that spawn, are dropped or are interacted with. Spawn and drop
 * first place the visitor, then both start the same walking routine, which ends by dispatching
 * Enter. An interaction cuts that walk short, so no Enter follows from it. The routine spans many
 * frames, so it watches the model's lifetime through a weak pointer and checks it again after each
 * wait.
 */
#include "idle_arcade/controllers/room/visitors/VisitorEnterController.h"

#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/pathfinding/PathAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "idle_arcade/api/IVisitorEnterPath.h"
#include "idle_arcade/models/VisitorCharacterModel.h"
#include "idle_arcade/settings/VisitorSettings.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/characters/VisitorCharacterView.h"

namespace OrvikSDK::Modules::IdleArcade {

using Visitor = IASgnl::VisitorSignals;

namespace {

// Path points set at another height than the floor the visitor walks on still count as reached.
float FloorDistance(const Eng::Vector3& a, const Eng::Vector3& b) {
    // For example, a visitor at (0, 0, 0) and a point at (0.6, 2, 0) are 0.6 apart here, although
    // the full distance is over 2.
    return Eng::Vector2::Distance(Eng::Vector2(a.x, a.z), Eng::Vector2(b.x, b.z));
}

}  // namespace

void VisitorEnterController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(uep)(enterPath);
}

VisitorEnterController::~VisitorEnterController() {
    for (const OrvikSignals::CallbackHandle& handle : _subscriptions)
        if (handle && handle->IsAddedToSignal()) handle->Off();
}

void VisitorEnterController::Construct() {
    ControllerInternal::Construct();
    _subscriptions.push_back(hub->Get<Visitor::Spawn>()->On(this, &VisitorEnterController::OnSpawn));
    _subscriptions.push_back(hub->Get<Visitor::Drop>()->On(this, &VisitorEnterController::OnDrop));
    _subscriptions.push_back(hub->Get<Visitor::Interact>()->On(this, &VisitorEnterController::OnInteract));
}

void VisitorEnterController::OnSpawn(VisitorCharacterModel* visitor) {
    VisitorCharacterView* view = visitor ? visitor->view.Get() : nullptr;
    if (!view) return;
    view->transform()->SetPosition(enterPath->GetSpawnPoint());
    StartEnter(visitor);
}

void VisitorEnterController::OnDrop(VisitorCharacterModel* visitor) {
    VisitorCharacterView* view = visitor ? visitor->view.Get() : nullptr;
    if (!view) return;
    Eng::Transform* t = view->transform();
    // Detached from its carrier before the position is read, so the landing spot is worked out on
    // a transform without a parent.
    t->SetParent(nullptr, true);
    Eng::Vector3 landing = t->position();
    landing.y = 0;
    // With a scatter of 0.5, a visitor dropped at x = 3 lands between 2.5 and 3.5; z gets its own
    // independent draw.
    landing.x += Eng::Random::Range(-kDropScatter, kDropScatter);
    landing.z += Eng::Random::Range(-kDropScatter, kDropScatter);
    t->SetPosition(landing);
    StartEnter(visitor);
}

void VisitorEnterController::OnInteract(InteractorCharacterModel*, VisitorCharacterModel* visitor) {
    if (!visitor) return;
    if (VisitorCharacterView* view = visitor->view.Get()) {
        // RunEnter switches both flags on and never off again, so ending the routine alone would
        // leave the agent free to move. The next walk turns them back on.
        if (Eng::PathAgent* agent = view->pathAgent()) {
            agent->canMove = false;
            agent->canSearch = false;
        }
        view->SetWalkingSpeed(0);
    }
    // Outside the view check, so the routine and tweens end even for a visitor whose view is gone.
    visitor->StopActiveRoutine();
    Eng::Tweens::Kill(visitor);
}

void VisitorEnterController::StartEnter(VisitorCharacterModel* visitor) {
    visitor->StartActiveRoutine(*uep, RunEnter(visitor->weak_from_this()));
}

Eng::Routine VisitorEnterController::RunEnter(std::weak_ptr<VisitorCharacterModel> life) {
    // The temporary owner ends with this statement, so the routine does not keep the model alive;
    // the raw pointer may be used only after life has been checked.
    VisitorCharacterModel* visitor = life.lock().get();
    const Eng::Ref<VisitorCharacterView> view = visitor ? visitor->view : nullptr;
    if (!view) co_return;
    const std::vector<Eng::Vector3> points = enterPath->GetPathPoints();
    Eng::PathAgent* agent = view->pathAgent();
    if (agent) {
        agent->canMove = true;
        agent->canSearch = true;
        agent->maxSpeed = VisitorSettings::def().walkingSpeed;
    }
    if (Eng::Rigidbody* body = view->rigidbody()) body->constraints = Eng::RigidbodyConstraints::FreezeRotation;
    view->SetWalkingSpeed(1);
    // Starts at the second point: of three points, only 1 and 2 are walked to. With one point or
    // none, the visitor enters at once.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (agent) agent->SetDestination(points[i]);
        for (;;) {
            // The visitor is gone with its view: nothing of it is touched any more.
            if (life.expired() || !view) co_return;
            // Tested before waiting, so a point that is already close enough costs no frame.
            if (FloorDistance(view->transform()->position(), points[i]) <= kPointReachedDistance) break;
            co_await Eng::WaitForNextFrame();
        }
    }
    // A visitor whose active routine was taken away meanwhile must not be announced as entered.
    if (life.expired() || !view || !visitor->hasActiveRoutine()) co_return;
    // Cleared before the dispatch, so that Enter handlers do not find this finished walk still
    // registered as active.
    visitor->activeRoutine({});
    view->SetWalkingSpeed(0);
    hub->Get<Visitor::Enter>()->Dispatch(visitor);
}

}  // namespace OrvikSDK::Modules::IdleArcade
