/*
 * Checks how visitors queue at a wait line and get served, by running the line's MoveInLine
 * routines frame by frame. The fixture builds a floor grid, a host that runs the routines, and
 * four points; the walking tests then place visitors, start their walks and read who holds which
 * point and whether the action point is busy. A served visitor keeps the action point after its
 * routine has ended, so ResetActionPoint must be called before the next one can be served.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/PathAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game_framework/providers/EngineEventProvider.h"
#include "idle_arcade/controllers/room/visitors/VisitorsWaitLineController.h"
#include "idle_arcade/models/VisitorCharacterModel.h"
#include "idle_arcade/views/characters/VisitorCharacterView.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/VectorExpect.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using Eng::Vector3;
using WaitPoint = VisitorsWaitLineController::WaitPoint;

// A line of four points going away from the action point: point i at (0, 0, 2 + i), the action
// position at the origin; visitors face -z in the line and +x when served.
class VisitorsWaitLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* graph = Eng::SceneObject::Create("Floor")->AddComponent<Eng::GridGraph>();
        graph->center = Vector3(0, 0, 3);
        graph->width = 40;
        graph->depth = 40;
        host = Eng::SceneObject::Create("Host")->AddComponent<OrvikCore::Game::EngineEventProvider>();
        lineDirection = Eng::SceneObject::Create("LineDirection")->transform();
        lineDirection->SetRotation(Eng::Quaternion::LookRotation(Vector3(0, 0, -1)));
        actionDirection = Eng::SceneObject::Create("ActionDirection")->transform();
        actionDirection->SetRotation(Eng::Quaternion::LookRotation(Vector3(1, 0, 0)));
        line.SetPointPositions({Vector3(0, 0, 2), Vector3(0, 0, 3), Vector3(0, 0, 4), Vector3(0, 0, 5)});
        line.actionPosition = Vector3(0, 0, 0);
    }
    // The visitors vector owns the model and the caller gets a raw pointer. It stays valid for the
    // whole test, even when the vector grows, since growth moves only the shared pointers, and
    // even when the visitor's scene object is destroyed.
    VisitorCharacterModel* Visitor(const std::string& name, const Vector3& at) {
        Eng::SceneObject* o = Eng::SceneObject::Create(name);
        o->transform()->SetPosition(at);
        auto* view = o->AddComponent<VisitorCharacterView>();
        o->AddComponent<Eng::PathAgent>()->maxSpeed = 3;
        visitors.push_back(std::make_shared<VisitorCharacterModel>(view, nullptr));
        return visitors.back().get();
    }
    Eng::RoutineHandle Run(VisitorCharacterModel* v, bool walkAtStart, WaitPoint* point = nullptr, bool faceAction = true) {
        return host->StartRoutine(
            line.MoveInLine(v, lineDirection, walkAtStart, point, faceAction ? actionDirection : nullptr));
    }
    void Occupy(const std::vector<int>& indexes) {
        for (int i : indexes) line.point(i)->visitorModel = &someone;
    }
    static Vector3 At(VisitorCharacterModel* v) { return v->view->transform()->position(); }

    Eng::Engine engine;
    TestSupport::FrameDriver frames{0.02};
    OrvikCore::Game::EngineEventProvider* host = nullptr;
    Eng::Transform* lineDirection = nullptr;
    Eng::Transform* actionDirection = nullptr;
    VisitorsWaitLineController line;
    std::vector<std::shared_ptr<VisitorCharacterModel>> visitors;
    VisitorCharacterModel someone{nullptr, nullptr};
};

struct QueryCase {
    const char* name;
    std::vector<int> occupied;
    // Counts only the free run at the tail, up to the rearmost taken point. With {1} taken, points
    // 3 and 2 count and point 0 does not, which gives 2; with {3} taken the run is empty, which
    // gives 0 although three points are free.
    int countFree;
    int fromBack;  // index of GetFirstFreeWaitPointFromBack, -1 for none
    int firstFree;
    // The foremost point that can be reached from point 3 without passing a taken one. With {1}
    // taken that is 2; with {0, 2} taken, point 2 blocks at once and there is none. Whether point
    // 3 itself is taken does not matter: with {3} taken the answer is 0.
    int nextOfTail;  // GetNextWaitPointIfFree(point 3)
};

class VisitorsWaitLineQueryTest : public VisitorsWaitLineTest, public ::testing::WithParamInterface<QueryCase> {};

int IndexOf(const WaitPoint* p) { return p ? p->index : -1; }

TEST_P(VisitorsWaitLineQueryTest, CountsAndFindsPointsFromTheTail) {
    const QueryCase& c = GetParam();
    Occupy(c.occupied);
    EXPECT_EQ(line.CountFree(), c.countFree);
    // Busy is the complement of the free tail run, not the number of visitors: one visitor on
    // point 3 makes all four points busy.
    EXPECT_EQ(line.CountBusy(), 4 - c.countFree);
    // HasFree looks at the whole line instead, so with {3} taken it is true while CountFree is 0.
    EXPECT_EQ(line.HasFree(), c.occupied.size() < 4);
    EXPECT_EQ(IndexOf(line.GetFirstFreeWaitPointFromBack()), c.fromBack);
    EXPECT_EQ(IndexOf(line.GetFirstFreeWaitPoint()), c.firstFree);
    // With all four points taken this still gives point 3, so a result here does not prove that
    // the point is free.
    EXPECT_EQ(IndexOf(line.GetFreeWaitPoint()), c.firstFree < 0 ? 3 : c.firstFree) << "else the tail";
    EXPECT_EQ(IndexOf(line.GetNextWaitPointIfFree(line.point(3))), c.nextOfTail);
    EXPECT_EQ(line.GetNextWaitPointIfFree(line.point(0)), nullptr);
    EXPECT_EQ(line.GetNextWaitPointIfFree(nullptr), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, VisitorsWaitLineQueryTest,
                         ::testing::Values(QueryCase{"Empty", {}, 4, 0, 0, 0}, QueryCase{"TailOnly", {3}, 0, -1, 0, 0},
                                           QueryCase{"SecondOnly", {1}, 2, 2, 0, 2}, QueryCase{"HeadOnly", {0}, 3, 1, 1, 1},
                                           QueryCase{"Gap", {0, 2}, 1, 3, 1, -1},
                                           QueryCase{"Full", {0, 1, 2, 3}, 0, -1, -1, -1}),
                         [](const ::testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

TEST_F(VisitorsWaitLineTest, AnEmptyLineHasNoRoom) {
    // SetPointPositions is not called, so there is not even a tail for GetFreeWaitPoint to fall
    // back on.
    VisitorsWaitLineController empty;
    EXPECT_EQ(empty.CountFree(), 0);
    EXPECT_FALSE(empty.HasFree());
    EXPECT_EQ(empty.GetFirstFreeWaitPointFromBack(), nullptr);
    EXPECT_EQ(empty.GetFreeWaitPoint(), nullptr);
}

// Station style: the visitor moves up over the free points in one walk, never past an occupied
// one, and leaves point 0 for the action position once it is free.
TEST_F(VisitorsWaitLineTest, AVisitorMovesUpInOneWalkAndStepsOntoTheActionPointWhenItFrees) {
    // Served is put in place by hand, with no routine: it holds point 0 and the action point is
    // marked busy, so V can get no further than point 1.
    VisitorCharacterModel* served = Visitor("Served", Vector3(0, 0, 2));
    line.point(0)->visitorModel = served;
    line.SetActionPointBusy();
    VisitorCharacterModel* v = Visitor("V", Vector3(3, 0, 6));
    const Eng::RoutineHandle walk = Run(v, true, line.point(3));

    std::vector<int> held;
    // Notes the held index only when it changes, so many frames on one point give one entry; -1
    // means that V holds no point.
    auto record = [&] {
        const int index = line.GetIndexOfWaitPointByVisitor(v);
        if (held.empty() || held.back() != index) held.push_back(index);
    };
    ASSERT_TRUE(frames.Until([&] {
        record();
        // A point is held while the visitor is still walking to it, so the position is checked as
        // well as the index.
        return line.GetIndexOfWaitPointByVisitor(v) == 1 && (At(v) - line.point(1)->position).magnitude() < 1e-3f;
    }));
    frames.Seconds(2);
    EXPECT_EQ(held, (std::vector<int>{3, 1})) << "it skipped point 2 and stopped behind the occupied head";
    EXPECT_EQ(line.point(1)->name(), "V");

    line.ResetActionPoint(served);
    EXPECT_TRUE(line.point(0)->visitorModel == nullptr);
    ASSERT_TRUE(frames.Until([&] {
        // Recorded before the end is tested, so that the state in which the routine finished, the
        // -1, is noted too.
        record();
        return !walk.IsRunning();
    }));
    EXPECT_EQ(held, (std::vector<int>{3, 1, 0, -1})) << "point 0 is left free for the next one";
    EXPECT_TRUE(line.isActionPointBusy);
    TestSupport::ExpectNear(At(v), line.actionPosition, 1e-3f);
    TestSupport::ExpectNear(v->view->transform()->forward(), Vector3(1, 0, 0), 1e-3f);
}

// Desk style: the head point is the action point; a visitor handed the free head while nobody
// is served slides onto it and is served there, keeping it until ResetActionPoint.
TEST_F(VisitorsWaitLineTest, DeskStyleAVisitorGivenTheFreeHeadSlidesOntoItAndKeepsIt) {
    line.isActionAndFirstPointTheSame = true;
    VisitorCharacterModel* v = Visitor("V", Vector3(1, 0, 2));
    const Eng::RoutineHandle walk = Run(v, false, line.point(0));
    // 20 frames of 0.02 s stop short of the 0.5 s slide; the 0.2 s that follow bring the total to
    // 0.6 s, past its end.
    frames.Seconds(0.4);
    EXPECT_TRUE(walk.IsRunning());
    frames.Seconds(0.2);
    EXPECT_FALSE(walk.IsRunning()) << "it ends after the 0.5 s slide";
    TestSupport::ExpectNear(At(v), line.point(0)->position, 1e-3f);
    // In this style it faces along the line, -z, though Run passed an action direction of +x.
    TestSupport::ExpectNear(v->view->transform()->forward(), Vector3(0, 0, -1), 1e-3f);
    EXPECT_EQ(line.point(0)->visitorModel, v);
    EXPECT_TRUE(line.isActionPointBusy);

    line.ResetActionPoint(v);
    EXPECT_FALSE(line.isActionPointBusy);
    EXPECT_EQ(line.point(0)->visitorModel, nullptr);
}

// Three visitors sent in one after another are served in that order, each joining at the tail.
TEST_F(VisitorsWaitLineTest, VisitorsAreServedInTheOrderTheyCame) {
    std::vector<VisitorCharacterModel*> queue;
    std::vector<Eng::RoutineHandle> walks;
    for (int i = 0; i < 3; ++i) {
        queue.push_back(Visitor("V" + std::to_string(i), Vector3(4.0f + i, 0, 8)));
        walks.push_back(Run(queue.back(), true));
        // Two frames let this visitor take its place before the next one starts, which fixes the
        // order of arrival.
        frames(2);
    }
    std::vector<std::string> served;
    for (int round = 0; round < 3; ++round) {
        // Waits for a walk that has ended and is not yet in served; without the second condition a
        // visitor served in an earlier round would end the wait at once.
        ASSERT_TRUE(frames.Until(
            [&] {
                for (std::size_t i = 0; i < walks.size(); ++i)
                    if (!walks[i].IsRunning() &&
                        std::find(served.begin(), served.end(), "V" + std::to_string(i)) == served.end())
                        return true;
                return false;
            },
            1500));
        for (std::size_t i = 0; i < walks.size(); ++i) {
            const std::string name = "V" + std::to_string(i);
            if (!walks[i].IsRunning() && std::find(served.begin(), served.end(), name) == served.end()) {
                served.push_back(name);
                // Served: it leaves, and the next may come.
                queue[i]->view->transform()->SetPosition(Vector3(-5, 0, 0));
                line.ResetActionPoint(queue[i]);
            }
        }
    }
    EXPECT_EQ(served, (std::vector<std::string>{"V0", "V1", "V2"}));
}

// A walker taken out of the line from outside (picked up, removed) gives back the point and the
// action point it held: the next visitor is not blocked behind it.
TEST_F(VisitorsWaitLineTest, AWalkerStoppedFromOutsideFreesItsPointAndTheActionPoint) {
    VisitorCharacterModel* first = Visitor("First", Vector3(0, 0, 8));
    const Eng::RoutineHandle firstWalk = Run(first, true);
    // The flag is set when the visitor sets out for the action point, not when it arrives: the
    // routine is still running here.
    ASSERT_TRUE(frames.Until([&] { return line.isActionPointBusy; }, 1500)) << "it heads for the action point";
    ASSERT_TRUE(firstWalk.IsRunning());
    VisitorCharacterModel* second = Visitor("Second", Vector3(2, 0, 8));
    const Eng::RoutineHandle secondWalk = Run(second, true);
    ASSERT_TRUE(frames.Until([&] { return line.GetIndexOfWaitPointByVisitor(second) >= 0; }));

    host->StopRoutine(firstWalk);
    // Checked with no frame in between, so the release has to happen within StopRoutine itself.
    EXPECT_FALSE(line.isActionPointBusy);
    EXPECT_EQ(line.GetIndexOfWaitPointByVisitor(first), -1);
    ASSERT_TRUE(frames.Until([&] { return !secondWalk.IsRunning(); }, 1500)) << "the line goes on";
    TestSupport::ExpectNear(At(second), line.actionPosition, 1e-3f);

    // One waiting on a point, picked up there.
    VisitorCharacterModel* third = Visitor("Third", Vector3(0, 0, 8));
    // The second visitor has not been reset, so the action point is taken and the third gets only
    // as far as point 0.
    const Eng::RoutineHandle thirdWalk = Run(third, true);
    ASSERT_TRUE(frames.Until([&] { return line.GetIndexOfWaitPointByVisitor(third) == 0; }, 1500));
    host->StopRoutine(thirdWalk);
    EXPECT_EQ(line.point(0)->visitorModel, nullptr);
    EXPECT_TRUE(line.isActionPointBusy) << "the second visitor is still served";
}

// The visitors' objects are destroyed while they walk in the line: the routines end and the line
// forgets them.
TEST_F(VisitorsWaitLineTest, VisitorsDestroyedInTheLineLeaveNothingHeld) {
    VisitorCharacterModel* v = Visitor("V", Vector3(0, 0, 8));
    VisitorCharacterModel* w = Visitor("W", Vector3(2, 0, 8));
    const Eng::RoutineHandle walk = Run(v, true);
    const Eng::RoutineHandle behind = Run(w, true);
    frames(10);
    ASSERT_TRUE(line.isActionPointBusy) << "V walks to the action point";
    ASSERT_GE(line.GetIndexOfWaitPointByVisitor(w), 0);
    // Only the scene objects go. The models live on in the visitors vector, so w can still be
    // looked up in the line afterwards, and the host that runs the routines stays alive.
    Eng::Object::Destroy(v->view->sceneObject());
    Eng::Object::Destroy(w->view->sceneObject());
    frames(30);
    EXPECT_FALSE(walk.IsRunning());
    EXPECT_FALSE(behind.IsRunning());
    EXPECT_EQ(line.GetIndexOfWaitPointByVisitor(w), -1);
    EXPECT_FALSE(line.isActionPointBusy);
}

}  // namespace
