/*
 * Checks which wait spot a group hands out for a position: the closest free one of the first line
 * with room, or the closest free one of all when the group has no lines. Each case names a group
 * in a test template, the spots already taken, the position asked from and the spot expected. The
 * template is loaded anew for each case, so claims do not carry over.
 */
#include "idle_arcade/views/visitors/VisitorWaitSpots.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "idle_arcade/models/VisitorCharacterModel.h"
#include "idle_arcade/views/visitors/VisitorWaitSpot.h"
#include "tests/idle_arcade/support/IdleArcadeWorld.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using Eng::Vector3;

// Lines A (two spots at z 0) and B (three at z 5, x 0, 2, 4) by priority; and loose spots at x 19
// and 21 with one more in an inactive child at (20, 0, 3).
struct Case {
    // Becomes part of the test's name, so it must be unique and hold just letters, digits and
    // underscores.
    const char* name;
    const char* spots;  // "Lines" or "Loose"
    std::vector<std::string> claimed;
    Vector3 from;
    const char* expected;  // "" for none
};

class VisitorWaitSpotsTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        IdleArcadeTest::MountTestAssets();
        root = Eng::Instantiate(Eng::Assets::LoadTemplate("tests/idle_arcade/templates/WaitSpotLines"));
        ASSERT_NE(root, nullptr);
    }
    // Searches depth first, a parent before its children, and gives the first match or null. It
    // does not look at the active state. Spot() uses the result unchecked, so each claimed name
    // has to exist in the template.
    Eng::SceneObject* Find(const std::string& name, Eng::Transform* from = nullptr) const {
        Eng::Transform* t = from ? from : root->transform();
        if (t->sceneObject()->name() == name) return t->sceneObject();
        for (int i = 0; i < t->childCount(); ++i)
            if (Eng::SceneObject* found = Find(name, t->GetChild(i))) return found;
        return nullptr;
    }
    VisitorWaitSpot* Spot(const std::string& name) const { return Find(name)->GetComponent<VisitorWaitSpot>(); }

    Eng::Engine engine;
    Eng::SceneObject* root = nullptr;
    // Stands in for whoever holds a spot; its address is all the test uses, so it is built from
    // nulls.
    VisitorCharacterModel someone{nullptr, nullptr};
};

TEST_P(VisitorWaitSpotsTest, GivesTheClosestFreeSpotOfTheFirstLineWithRoom) {
    const Case& c = GetParam();
    VisitorWaitSpots* spots = Find(c.spots)->GetComponent<VisitorWaitSpots>();
    for (const std::string& name : c.claimed) Spot(name)->visitorModel = &someone;
    VisitorWaitSpot* free = spots->GetFree(c.from);
    if (*c.expected == '\0') {
        EXPECT_EQ(free, nullptr);
        EXPECT_FALSE(spots->HasFree());
    } else {
        ASSERT_NE(free, nullptr);
        EXPECT_EQ(free->sceneObject()->name(), c.expected);
        EXPECT_TRUE(spots->HasFree());
    }
    // Lines A and B hold 2 + 3 = 5 spots; the loose group has 3, the inactive one included.
    EXPECT_EQ(spots->Count(), std::string(c.spots) == "Lines" ? 5 : 3) << "free or not";
}

// Some distances: from (3, 0, 5), B1 at x 2 and B2 at x 4 are both 1 away, and the earlier one
// wins. With B1 claimed, (2, 0, 5) is 2 away from both B0 and B2, again a tie for the earlier.
// From (20, 0, 2.5) the inactive L2 is 0.5 away, while L1 is at least 1 away in x alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, VisitorWaitSpotsTest,
    ::testing::Values(Case{"FirstLineBeforeACloserSpotOfTheNext", "Lines", {}, Vector3(3, 0, 5), "A1"},
                      Case{"FullFirstLineGivesTheNextOnesClosest", "Lines", {"A0", "A1"}, Vector3(4, 0, 6), "B2"},
                      Case{"EqualDistancesGoToTheFirstInOrder", "Lines", {"A0", "A1"}, Vector3(3, 0, 5), "B1"},
                      Case{"ClaimedSpotsAreSkipped", "Lines", {"A0", "A1", "B1"}, Vector3(2, 0, 5), "B0"},
                      Case{"NoneWhenEveryLineIsFull", "Lines", {"A0", "A1", "B0", "B1", "B2"}, Vector3(0, 0, 0), ""},
                      Case{"WithoutLinesTheClosestOfAll", "Loose", {}, Vector3(21, 0, 1), "L1"},
                      Case{"WithoutLinesEqualDistancesGoToTheFirst", "Loose", {}, Vector3(20, 0, 0), "L0"},
                      Case{"InactiveSpotsCount", "Loose", {"L0"}, Vector3(20, 0, 2.5f), "L2"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
