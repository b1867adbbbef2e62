/*
 * Walks visitors through a queue of points: MoveInLine claims a point, moves up whenever the way
 * ahead is free and ends at the action point, using WalkTo and MoveTo for the motion. All running
 * MoveInLine routines share _waitPoints and isActionPointBusy, and claim in them before walking.
 * SetPointPositions has to come first, since MoveInLine ends at once on a line without points.
 * After a visitor has been served, the owner must call ResetActionPoint, or the action point stays
 * busy and the queue behind it stands still.
 */
#include "idle_arcade/controllers/room/visitors/VisitorsWaitLineController.h"

#include "engine/pathfinding/PathAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "idle_arcade/models/VisitorCharacterModel.h"
#include "idle_arcade/views/characters/VisitorCharacterView.h"

namespace OrvikSDK::Modules::IdleArcade {

namespace {

// With no look object, or one destroyed during the walk, the visitor faces the world's forward
// direction.
Eng::Vector3 ForwardOf(const Eng::Ref<Eng::Transform>& t) { return t ? t->forward() : Eng::Vector3::forward; }

}  // namespace

// What one MoveInLine holds of the line. Ending the routine early (stopped from outside, or its
// visitor gone) destroys the hold, which gives the points back; a routine that got its visitor to
// the action point lets go of it first, leaving the points to the owner's ResetActionPoint.
class VisitorsWaitLineController::Hold {
public:
    Hold(VisitorsWaitLineController& line, VisitorCharacterModel* visitor, Eng::Ref<VisitorCharacterView> view)
        : _line(&line), _life(line._life), _visitor(visitor), _view(view) {}
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() {
        // The expiry test comes first because _line dangles once the line is destroyed. _visitor
        // is only compared, never dereferenced, so this also works after the visitor has been
        // deleted.
        if (!_armed || _life.expired()) return;
        for (WaitPoint& p : _line->_waitPoints)
            if (p.visitorModel == _visitor) p.visitorModel = nullptr;
        // Cleared only by the hold that took it; a visitor stopped further back must not free the
        // action point under the one being served.
        if (_ownsActionPoint) _line->isActionPointBusy = false;
        if (VisitorCharacterView* view = _view.Get()) Eng::Tweens::Kill(view->transform());
    }
    void TakeActionPoint() {
        _line->isActionPointBusy = true;
        _ownsActionPoint = true;
    }
    void Release() { _armed = false; }

private:
    VisitorsWaitLineController* _line;
    std::weak_ptr<int> _life;
    VisitorCharacterModel* _visitor;
    Eng::Ref<VisitorCharacterView> _view;
    bool _ownsActionPoint = false;
    bool _armed = true;
};

std::string VisitorsWaitLineController::WaitPoint::name() const {
    const VisitorCharacterView* view = visitorModel ? visitorModel->view.Get() : nullptr;
    return view ? view->sceneObject()->name() : std::string();
}

VisitorsWaitLineController::~VisitorsWaitLineController() = default;

// A point's index must equal its position in _waitPoints, because GetNextWaitPointIfFree uses it
// as a subscript; filling an empty line in one call gives that.
void VisitorsWaitLineController::SetPointPositions(const std::vector<Eng::Vector3>& pointPositions) {
    for (std::size_t i = 0; i < pointPositions.size(); ++i)
        _waitPoints.push_back(WaitPoint{static_cast<int>(i), pointPositions[i], nullptr});
}

// Stops at the first occupied point from the tail, so gaps further ahead don't count. With points
// A, free, B, free, free the result is 2, and CountBusy gives 3 although only two visitors stand
// there.
int VisitorsWaitLineController::CountFree() const {
    int free = 0;
    for (auto it = _waitPoints.rbegin(); it != _waitPoints.rend() && !it->visitorModel; ++it) ++free;
    return free;
}

bool VisitorsWaitLineController::HasFree() const {
    for (const WaitPoint& p : _waitPoints)
        if (!p.visitorModel) return true;
    return false;
}

// For A, free, B, free, free this is 5 - 2 = point 3, whereas GetFirstFreeWaitPoint returns point
// 1. Newcomers join here so that they don't overtake B.
VisitorsWaitLineController::WaitPoint* VisitorsWaitLineController::GetFirstFreeWaitPointFromBack() {
    const int free = CountFree();
    return free == 0 ? nullptr : &_waitPoints[pointsCount() - free];
}

VisitorsWaitLineController::WaitPoint* VisitorsWaitLineController::GetFirstFreeWaitPoint() {
    for (WaitPoint& p : _waitPoints)
        if (!p.visitorModel) return &p;
    return nullptr;
}

// The fallback tail is occupied, so callers must not take a non-null result as a free point.
VisitorsWaitLineController::WaitPoint* VisitorsWaitLineController::GetFreeWaitPoint() {
    if (WaitPoint* free = GetFirstFreeWaitPoint()) return free;
    return _waitPoints.empty() ? nullptr : &_waitPoints.back();
}

// From point 4 with points 0 and 1 occupied, next goes 4, 3, 2 and stops, giving point 2. From
// point 2 it can't move at all, and the result is null.
VisitorsWaitLineController::WaitPoint* VisitorsWaitLineController::GetNextWaitPointIfFree(const WaitPoint* waitPoint) {
    if (!waitPoint || waitPoint->index <= 0) return nullptr;
    int next = waitPoint->index;
    while (next > 0 && !_waitPoints[next - 1].visitorModel) --next;
    return next == waitPoint->index ? nullptr : &_waitPoints[next];
}

// The null test matters: free points hold a null visitorModel, so without it a null visitor would
// match the first free point.
int VisitorsWaitLineController::GetIndexOfWaitPointByVisitor(const VisitorCharacterModel* visitor) const {
    for (const WaitPoint& p : _waitPoints)
        if (visitor && p.visitorModel == visitor) return p.index;
    return -1;
}

// Point 0 is compared first because, with a separate action point, the next visitor may already be
// standing on it.
void VisitorsWaitLineController::ResetActionPoint(const VisitorCharacterModel* visitor) {
    isActionPointBusy = false;
    if (!_waitPoints.empty() && visitor && _waitPoints.front().visitorModel == visitor)
        _waitPoints.front().visitorModel = nullptr;
}

void VisitorsWaitLineController::SetMoving(VisitorCharacterView* view, bool value) {
    if (view) view->Moving(value ? 1.0f : 0.0f);
}

Eng::Routine VisitorsWaitLineController::MoveTo(VisitorCharacterView* target, Eng::Vector3 position,
                                                Eng::Transform* lookAtObject) {
    // Refs replace the raw pointers before the first wait, so an object destroyed meanwhile reads
    // as null.
    const Eng::Ref<VisitorCharacterView> view(target);
    const Eng::Ref<Eng::Transform> look(lookAtObject);
    if (!view) co_return;
    const Eng::Tween move =
        view->MoveToStandOnPointAndLookInDirection(position, ForwardOf(look), kSettleDuration, Eng::Ease::Linear);
    co_await move.WaitForCompletion();
}

Eng::Routine VisitorsWaitLineController::WalkTo(VisitorCharacterView* target, Eng::Vector3 position,
                                                Eng::Transform* lookAtObject) {
    const Eng::Ref<VisitorCharacterView> view(target);
    const Eng::Ref<Eng::Transform> look(lookAtObject);
    if (!view) co_return;
    // The moving animation value stays on through the final slide too and is cleared only after
    // MoveTo. Without a path agent the slide covers the whole distance.
    SetMoving(view.Get(), true);
    Eng::PathAgent* agent = view->pathAgent();
    if (agent) agent->SetDestination(position);
    // The arrival test holds already in the frame the destination is set.
    while (agent && !agent->reachedEndOfPath()) {
        co_await Eng::WaitForNextFrame();
        if (!view) co_return;
    }
    co_await MoveTo(view.Get(), position, look.Get());
    if (view) SetMoving(view.Get(), false);
}

Eng::Routine VisitorsWaitLineController::GoToActionPoint(VisitorCharacterModel* visitorModel,
                                                         Eng::Transform* lookAtObjectDirection) {
    const Eng::Vector3 target =
        isActionAndFirstPointTheSame && !_waitPoints.empty() ? _waitPoints.front().position : actionPosition;
    // visitorModel is dereferenced untested, so the caller must pass a live one; MoveInLine does
    // so after its gone() check.
    co_await WalkTo(visitorModel->view.Get(), target, lookAtObjectDirection);
}

Eng::Routine VisitorsWaitLineController::MoveInLine(VisitorCharacterModel* visitorModel,
                                                    Eng::Transform* lookAtObjectDirectionLine, bool walkAtStart,
                                                    WaitPoint* waitPoint, Eng::Transform* lookAtObjectDirectionAction) {
    const Eng::Ref<VisitorCharacterView> view = visitorModel ? visitorModel->view : nullptr;
    if (!view || _waitPoints.empty()) co_return;
    // After each wait: the visitor and the line are still there.
    const std::weak_ptr<int> line = _life;
    auto gone = [&] { return !view || line.expired(); };
    const Eng::Ref<Eng::Transform> lineDirection(lookAtObjectDirectionLine);
    const Eng::Ref<Eng::Transform> actionDirection(lookAtObjectDirectionAction);
    // Created before any point is claimed, so every early exit below, including destruction of the
    // suspended routine, gives back what was taken.
    Hold hold(*this, visitorModel, view);
    Eng::PathAgent* agent = view->pathAgent();
    if (agent) {
        agent->canMove = true;
        agent->canSearch = true;
    }
    if (Eng::Rigidbody* body = view->rigidbody()) body->constraints = Eng::RigidbodyConstraints::FreezeRotation;

    // Choosing the point.
    WaitPoint* current = waitPoint ? waitPoint : GetFirstFreeWaitPointFromBack();
    // Taken whenever the tail is occupied, even with gaps ahead. Several visitors may wait here;
    // the first to see the tail free claims it below without another wait, and the others keep
    // waiting.
    if (!current) {
        // The line is full: wait at its tail until the tail point frees up.
        WaitPoint& tail = _waitPoints.back();
        co_await WalkTo(view.Get(), tail.position, lineDirection.Get());
        while (!gone() && tail.visitorModel) co_await Eng::WaitForNextFrame();
        if (gone()) co_return;
        current = &tail;
    }
    // A waitPoint handed in by the caller must be free, as its occupant is overwritten without a
    // test.
    current->visitorModel = visitorModel;

    // Joining.
    bool toAction = !isActionPointBusy && current->index == 0;
    if (!toAction) {
        if (walkAtStart) {
            co_await WalkTo(view.Get(), current->position, lineDirection.Get());
        } else {
            if (agent) agent->SetDestination(current->position);
            co_await MoveTo(view.Get(), current->position, lineDirection.Get());
        }
        if (gone()) co_return;
    }

    // Moving up.
    while (!toAction) {
        co_await Eng::WaitForSeconds(kMoveUpInterval);
        if (gone()) co_return;
        // Must precede the search ahead: GetNextWaitPointIfFree returns null for point 0, and the
        // continue would keep the head visitor looping even with the action point free.
        if (current->index == 0 && !isActionPointBusy) break;
        WaitPoint* next = GetNextWaitPointIfFree(current);
        if (!next) continue;
        // Old point released and new one taken with no wait between, before the walk starts. The
        // visitor behind can therefore claim the old point at its next look, and the queue closes
        // up while all are still walking.
        current->visitorModel = nullptr;
        next->visitorModel = visitorModel;
        current = next;
        // Reserving the action point before the walk to the head keeps it from looking free
        // meanwhile, and toAction ends the loop without another 0.25 s wait.
        if (next->index == 0 && !isActionPointBusy) {
            hold.TakeActionPoint();
            toAction = true;
        }
        co_await WalkTo(view.Get(), next->position, lineDirection.Get());
        if (gone()) co_return;
    }

    // To the action point.
    hold.TakeActionPoint();
    // With a separate action point the head is freed before the walk there, so the next visitor
    // can move up. When both are the same place, the visitor keeps point 0 until ResetActionPoint.
    if (!isActionAndFirstPointTheSame) current->visitorModel = nullptr;
    Eng::Transform* faceAtAction = actionDirection ? actionDirection.Get() : lineDirection.Get();
    if (!walkAtStart) {
        if (agent) agent->SetDestination(current->position);
        co_await MoveTo(view.Get(), current->position, lineDirection.Get());
        if (gone()) co_return;
    }
    // Skipped only when the visitor slides and the head is the action point, since the slide above
    // has already put it there.
    if (walkAtStart || !isActionAndFirstPointTheSame) {
        co_await GoToActionPoint(visitorModel, faceAtAction);
        if (gone()) co_return;
    }
    hold.Release();
}

}  // namespace OrvikSDK::Modules::IdleArcade
