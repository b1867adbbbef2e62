#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "game_framework/controllers/ControllerInternal.h"

namespace Eng {
class Transform;
}

namespace OrvikSDK::Modules::IdleArcade {

class VisitorCharacterModel;
class VisitorCharacterView;

// One queue of wait points in front of an action point (where a visitor is served), and the
// routine that walks a visitor through it. Point 0 is the head, next to the action point. Each
// owner injects a line of its own and runs MoveInLine inside its own visitor routines.
//
// A point is taken before the walk towards it starts, so no two visitors head for the same point,
// and nobody passes an occupied one. A MoveInLine stopped from outside (the visitor picked up or
// removed) gives back the point and the action point it held, so the line never blocks.
class VisitorsWaitLineController : public OrvikCore::Game::ControllerInternal<> {
public:
    static constexpr float kMoveUpInterval = 0.25f;  // seconds between looks at the way ahead
    static constexpr float kSettleDuration = 0.5f;   // the slide onto a point

    struct WaitPoint {
        int index = 0;
        Eng::Vector3 position;
        VisitorCharacterModel* visitorModel = nullptr;  // none: free
        // The occupying visitor's view name; empty when free.
        std::string name() const;
    };

    // Where a served visitor stands when the action point is not the head point.
    Eng::Vector3 actionPosition;
    bool isActionAndFirstPointTheSame = false;
    bool isActionPointBusy = false;

    ~VisitorsWaitLineController() override;

    int pointsCount() const { return static_cast<int>(_waitPoints.size()); }
    WaitPoint* point(int index) { return index >= 0 && index < pointsCount() ? &_waitPoints[index] : nullptr; }

    // Appends one point per position, in order.
    void SetPointPositions(const std::vector<Eng::Vector3>& pointPositions);
    // Free points counted from the tail, up to the first occupied one.
    int CountFree() const;
    int CountBusy() const { return pointsCount() - CountFree(); }
    bool HasFree() const;
    // None when the tail is occupied; else of the free run at the tail, the point nearest the head.
    WaitPoint* GetFirstFreeWaitPointFromBack();
    WaitPoint* GetFirstFreeWaitPoint();
    // The first free point, else the tail.
    WaitPoint* GetFreeWaitPoint();
    // None for no point, point 0 or an occupied point ahead; else the point nearest the head in the
    // free run directly ahead.
    WaitPoint* GetNextWaitPointIfFree(const WaitPoint* waitPoint);
    int GetIndexOfWaitPointByVisitor(const VisitorCharacterModel* visitor) const;
    void SetActionPointBusy() { isActionPointBusy = true; }
    // The served visitor leaves: the action point is free, and point 0 too when it held it.
    void ResetActionPoint(const VisitorCharacterModel* visitor);

    // Walks (or slides, without walkAtStart) the visitor into the line and up to the action point;
    // ends when it stands there.
    Eng::Routine MoveInLine(VisitorCharacterModel* visitorModel, Eng::Transform* lookAtObjectDirectionLine,
                            bool walkAtStart, WaitPoint* waitPoint = nullptr,
                            Eng::Transform* lookAtObjectDirectionAction = nullptr);
    Eng::Routine GoToActionPoint(VisitorCharacterModel* visitorModel, Eng::Transform* lookAtObjectDirection);
    // Walks with the path agent, then settles onto the point facing the object's forward direction.
    Eng::Routine WalkTo(VisitorCharacterView* view, Eng::Vector3 position, Eng::Transform* lookAtObject);
    // Slides onto the point facing the object's forward direction.
    Eng::Routine MoveTo(VisitorCharacterView* view, Eng::Vector3 position, Eng::Transform* lookAtObject);
    void SetMoving(VisitorCharacterView* view, bool value);

private:
    class Hold;

    std::deque<WaitPoint> _waitPoints;  // never shrinks; a deque keeps the points where they are
    // Routines still running when the line goes find it gone.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace OrvikSDK::Modules::IdleArcade
