/*
 * Puts SDL events in the queue and checks what the engine's input, the close flag and the
 * immediate GUI make of them. Push, Mouse and Key merely queue; the results are read after a frame
 * has run. Tests therefore count frames closely, as a released touch is still listed in one frame
 * and gone in the next. SDL measures y from the top and the engine from the bottom, so expected
 * positions are flipped.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/gui/ImmediateGui.h"
#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "tests/desktop/WindowFixture.h"

namespace DesktopTest {
namespace {

class EventPumpTest : public WindowTest {
protected:
    // A pushed event reaches the pump as SDL delivers the window's own.
    void Push(SDL_Event event) {
        // Button events get the real window's id here; other events keep what the caller set,
        // which is zero for the drag below.
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
            event.button.windowID = SDL_GetWindowID(front->window().handle());
        // SDL_PushEvent copies the event and returns 1 on success, 0 when a filter drops it and a
        // negative number on error.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void Mouse(bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x, e.button.y = y;
        Push(e);
    }
    void Key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        // The key is given by its scancode alone, so the axes have to follow from that and not
        // from the key symbol.
        e.key.keysym.scancode = code;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        Push(e);
    }
    // The pointer itself moves, as the GUI reads its position from the system.
    void MovePointer(int x, int y) {
        // The warp makes SDL produce a motion event of its own, which the frames below take in
        // before a test pushes more.
        SDL_WarpMouseInWindow(front->window().handle(), x, y);
        Frame(2);
    }
};

TEST_F(EventPumpTest, TheLeftButtonIsTouchZeroAndTheMouseInScreenPixels) {
    MovePointer(100, 50);  // so that the system's own pointer events agree with the pushed ones
    Mouse(true, 100, 50);  // window coordinates: from the top
    Frame();
    ASSERT_EQ(Eng::Input::touchCount(), 1);
    EXPECT_EQ(Eng::Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Eng::Input::GetTouch(0).phase, Eng::TouchPhase::Began);
    EXPECT_EQ(Eng::Input::GetTouch(0).position, Eng::Vector2(100, kHeight - 50));
    EXPECT_TRUE(Eng::Input::GetMouseButtonDown(0));

    SDL_Event drag{};
    drag.type = SDL_MOUSEMOTION;
    drag.motion.x = 140, drag.motion.y = 60;
    Push(drag);
    Frame();
    EXPECT_EQ(Eng::Input::GetTouch(0).phase, Eng::TouchPhase::Moved);
    EXPECT_EQ(Eng::Input::GetTouch(0).position, Eng::Vector2(140, kHeight - 60));

    Mouse(false, 140, 60);
    Frame();
    // The frame of the release still lists the touch, now as Ended; the next frame drops it.
    ASSERT_EQ(Eng::Input::touchCount(), 1);
    EXPECT_EQ(Eng::Input::GetTouch(0).phase, Eng::TouchPhase::Ended);
    EXPECT_TRUE(Eng::Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Eng::Input::touchCount(), 0);
}

TEST_F(EventPumpTest, FingersAreTouchesFromOneAndKeysDriveTheAxes) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL's id can be any number, but the touch must come out as 1, since 0 is the mouse.
    finger.tfinger.fingerId = 987654;
    // Finger positions are fractions of the window, so 0.25 from the top becomes 0.75 of the
    // height from the bottom.
    finger.tfinger.x = 0.25f, finger.tfinger.y = 0.25f;
    Push(finger);
    Key(SDL_SCANCODE_W, true);
    Key(SDL_SCANCODE_LEFT, true);
    Frame();
    ASSERT_EQ(Eng::Input::touchCount(), 1);
    EXPECT_EQ(Eng::Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Eng::Input::GetTouch(0).position, Eng::Vector2(kWidth * 0.25f, kHeight * 0.75f));
    EXPECT_EQ(Eng::Input::GetAxisRaw("Vertical"), 1.0f);
    EXPECT_EQ(Eng::Input::GetAxisRaw("Horizontal"), -1.0f);

    // The held keys are released in the same batch that presses their opposites, so both axes must
    // swing to the other sign within one frame.
    Key(SDL_SCANCODE_W, false);
    Key(SDL_SCANCODE_LEFT, false);
    Key(SDL_SCANCODE_S, true);
    Key(SDL_SCANCODE_D, true);
    Frame();
    EXPECT_EQ(Eng::Input::GetAxisRaw("Vertical"), -1.0f);
    EXPECT_EQ(Eng::Input::GetAxisRaw("Horizontal"), 1.0f);
}

TEST_F(EventPumpTest, ClosingTheWindowEndsTheRun) {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(front->window().handle());
    Push(close);
    // The frame that meets the close event already returns false, which tells a run loop to stop.
    EXPECT_FALSE(front->RunFrame(*engine));
    EXPECT_TRUE(front->events().closeRequested());
}

// Draws a GUI window in the top-left corner every frame, as a cheat panel would.
class Panel : public Eng::Behaviour {
protected:
    void Update() override {
        // Without an open GUI frame the ImGui calls below must be skipped.
        if (!Eng::ImmediateGui::Instance().OpenFrame()) return;
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(200, 150));
        ImGui::Begin("Cheats");
        ImGui::Text("Money");
        ImGui::End();
    }
};

TEST_F(EventPumpTest, TheGuiIsDrawnOnTopAndKeepsTheClicksItTakes) {
    Eng::SceneObject::Create("Panel")->AddComponent<Panel>();
    Frame(2);
    const Eng::Texture2D picture = Picture(true);
    // The panel's background over the black of an empty scene, in its corner (top-left is high y).
    EXPECT_GT(Count(picture, 0, kHeight - 150, 200, kHeight, Not(Near({0, 0, 0, 255}))), 150 * 200 * 9 / 10);
    // From 20 pixels beyond the panel's right and lower edges nothing may be drawn.
    EXPECT_EQ(Count(picture, 220, 0, kWidth, kHeight - 170, Not(Near({0, 0, 0, 255}))), 0);

    MovePointer(50, 50);
    // ImGui works this flag out in its own frame from the pointer's position, so the pointer has
    // to be in place before the press.
    ASSERT_TRUE(ImGui::GetIO().WantCaptureMouse) << "the pointer is not over the panel";
    Mouse(true, 50, 50);
    Frame();
    EXPECT_EQ(Eng::Input::touchCount(), 0);
    EXPECT_FALSE(Eng::Input::GetMouseButton(0));
    Mouse(false, 50, 50);
    Frame(2);
    EXPECT_EQ(Eng::Input::touchCount(), 0);

    // Outside the panel's 200 by 150 the same press does reach the game.
    MovePointer(400, 250);
    Mouse(true, 400, 250);
    Frame();
    EXPECT_EQ(Eng::Input::touchCount(), 1);
    EXPECT_TRUE(Eng::Input::GetMouseButton(0));
}

}  // namespace
}  // namespace DesktopTest
