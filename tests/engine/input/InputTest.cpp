/*
 * Drives the static Input class as a frame loop would. Feed calls report raw events, BeginFrame
 * takes them into the next frame, and the queries after it tell what changed in that frame and
 * what is still held. Input keeps its state between calls, so each expectation depends on the
 * feeds and frames before it in the same test.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace Eng {
namespace {

using InputTest = ::testing::Test;

TEST_F(InputTest, TouchPhasesAndDeltasFollowTheFedEvents) {
    Input::FeedTouchDown(3, {10, 10});
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);

    Input::FeedTouchMove(3, {15, 10});
    // Both moves fall into one frame. The delta runs from the last frame's position to the newest
    // one, (20, 12) - (10, 10) = (10, 2), and not just over the last move, which would be (5, 2).
    Input::FeedTouchMove(3, {20, 12});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 2));

    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    Input::FeedTouchUp(3, {20, 12});
    Input::BeginFrame();
    // An ended touch can still be read for this one frame; the next BeginFrame drops it.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// Four events are fed at once but take three frames: touch down, then touch up with button down,
// then button up. Without this spreading a quick tap would never be seen as down.
TEST_F(InputTest, PressAndReleaseBetweenTwoFramesShowInConsecutiveFrames) {
    Input::FeedTouchDown(0, {1, 1});
    Input::FeedTouchUp(0, {1, 1});
    Input::FeedMouseButton(0, true);
    Input::FeedMouseButton(0, false);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Events after the one that had to wait wait with it, so order is kept.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
}

// Only the frame in which something goes down counts: a held key, a held finger or a release do not.
TEST_F(InputTest, AnyKeyDownIsAKeyAButtonOrATouchGoingDownThisFrame) {
    struct Case {
        const char* name;
        void (*press)();
        void (*release)();
    };
    const Case cases[] = {
        {"key", [] { Input::FeedKey(KeyCode::Space, true); }, [] { Input::FeedKey(KeyCode::Space, false); }},
        {"mouse button", [] { Input::FeedMouseButton(1, true); }, [] { Input::FeedMouseButton(1, false); }},
        {"touch",
         [] {
             Input::FeedTouchDown(2, {5, 5});
         },
         [] {
             Input::FeedTouchUp(2, {5, 5});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input::BeginFrame();
        EXPECT_FALSE(Input::anyKeyDown());
        c.press();
        Input::BeginFrame();
        EXPECT_TRUE(Input::anyKeyDown());
        Input::BeginFrame();
        EXPECT_FALSE(Input::anyKeyDown()) << "held";
        // Releasing here also leaves nothing held when the next case starts.
        c.release();
        Input::BeginFrame();
        EXPECT_FALSE(Input::anyKeyDown()) << "released";
    }
}

TEST_F(InputTest, AxesComeFromKeysUnlessSet) {
    Input::FeedKey(KeyCode::D, true);
    Input::FeedKey(KeyCode::S, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
    EXPECT_EQ(Input::GetAxis("Vertical"), -1);
    EXPECT_EQ(Input::GetAxis("Unknown"), 0);
    // Left pulls against the held D, so -1 and +1 cancel to 0.
    Input::FeedKey(KeyCode::LeftArrow, true);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    // A set value overrides the keys at once, with no BeginFrame, until ClearAxis hands the axis
    // back to them.
    Input::SetAxis("Horizontal", 0.25f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.25f);
    Input::ClearAxis("Horizontal");
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

}  // namespace
}  // namespace Eng
