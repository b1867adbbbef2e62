/*
 * Moves magnets and pieces forward step by step and checks both halves of the pull: which pieces
 * the controller has caught for a user, and how far they travel. A user and its caught pieces form
 * one pair in the controller, and the pair goes when the user is destroyed. Catching happens only
 * on every fifth step, while pulling happens on each, so the exact step counts matter.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_framework/softcurrency/SoftCurrencyMagnetController.h"
#include "game_framework/softcurrency/SoftCurrencyMagnetUser.h"
#include "tests/game_framework/softcurrency/SoftCurrencyTestSupport.h"
#include "tests/support/VectorExpect.h"

using namespace OrvikCore::Game;
using Eng::Vector3;

namespace {

class SoftCurrencyMagnetTest : public MoneyTest::MoneyFixture {
protected:
    SoftCurrencyMagnetTest() { Settings().softCurrency.enableMagnet = true; }
    SoftCurrencyMagnetUser* User(const Vector3& at, float radius, float force) {
        const std::string r = std::to_string(radius), f = std::to_string(force);
        return Make("magnets/User",
                    R"({"objects": [{"name": "Magnet", "components": [{"type": "SoftCurrencyMagnetUser",
                    "fields": {"radius": )" +
                        r + R"(, "force": )" + f + R"(, "queryTriggerInteraction": 2}}]}]})",
                    at)
            ->GetComponent<SoftCurrencyMagnetUser>();
    }
    // Refers into the controller's own pair, so it is asked for again after each step. The index
    // is not checked, so a user must exist first.
    const std::vector<Eng::Ref<SoftCurrencyView>>& Caught(int pair = 0) {
        return Resolve<SoftCurrencyMagnetController>()->pairs()[static_cast<std::size_t>(pair)].caughtObjects;
    }
};

TEST_F(SoftCurrencyMagnetTest, PiecesAreCaughtEveryTenthOfASecondAndPulledInAtTheUsersForce) {
    Run();
    SoftCurrencyMagnetUser* user = User({0, 0, 0}, 3, 10);
    SoftCurrencyView* near = Piece(1, {1, 0, 0});
    Step();  // step 1 catches
    ASSERT_EQ(Caught().size(), 1u);
    TestSupport::ExpectNear(near->transform()->position(), {0.8f, 0, 0});  // 0.2 a step at force 10
    // Well inside the radius of 3, yet not caught until step 6: five steps of 0.02 s make the
    // tenth of a second between catches.
    SoftCurrencyView* late = Piece(1, {0, 0, 2});
    for (int step = 2; step <= 5; ++step) {
        Step();
        EXPECT_EQ(Caught().size(), 1u) << "step " << step;
    }
    // From 0.8 after step 1, four more steps of 0.2 bring it to 0.
    TestSupport::ExpectNear(near->transform()->position(), Vector3::zero);  // placed exactly on the user once close
    Step();                                                                 // step 6 catches again
    EXPECT_EQ(Caught().size(), 2u);
    TestSupport::ExpectNear(late->transform()->position(), {0, 0, 1.8f});
    user->active = false;
    Step();
    TestSupport::ExpectNear(late->transform()->position(), {0, 0, 1.8f});  // an inactive user pulls nothing
}

TEST_F(SoftCurrencyMagnetTest, ADestroyedUserIsDroppedAndNeverTouched) {
    Run();
    SoftCurrencyMagnetUser* gone = User({0, 0, 0}, 3, 10);
    // A second user keeps one pair alive after the removal. It is 19 away from the piece with a
    // radius of 3, so it cannot be what moves it.
    User({20, 0, 0}, 3, 10);
    SoftCurrencyView* piece = Piece(1, {1, 0, 0});
    Step();
    Eng::Object::Destroy(gone->sceneObject());
    Step();
    // Taken after the step that follows the destruction, so three further steps without movement
    // show that the pull has ended.
    const Vector3 left = piece->transform()->position();
    Step(3);
    EXPECT_EQ(Resolve<SoftCurrencyMagnetController>()->pairs().size(), 1u);
    TestSupport::ExpectNear(piece->transform()->position(), left);  // no longer pulled
}

}  // namespace
