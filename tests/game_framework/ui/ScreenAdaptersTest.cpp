/*
 * Checks two components that react to the screen's size: one sets a canvas scaler's match value
 * from the aspect ratio, the other shows or hides an overlay by orientation. Each test sets up the
 * components and then steps the engine, since their work is done in its frames.
 */
#include "game_framework/ui/CanvasScalerAdaptByScreenRatio.h"
#include "game_framework/ui/RatioChecker.h"

#include <gtest/gtest.h>

#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

using namespace OrvikCore::Game;

namespace {

class ScreenAdaptersTest : public ::testing::Test {
protected:
    Eng::Engine engine;
};

struct Adapter : CanvasScalerAdaptByScreenRatio {};

TEST_F(ScreenAdaptersTest, MatchFollowsTheAspectRatioBetweenTheTwoRatios) {
    struct Case {
        int width, height;
        float match;
    };
    // Between the two ratios the match moves from 0.25 to 0.75, and outside them it stays at the
    // nearer end. For 1000 x 1200 the ratio is 0.833, half of the way from 0.667 to 1, which gives
    // 0.25 + 0.5 × 0.5 = 0.5.
    const Case cases[] = {
        {1080, 1920, 0.25f},   // 9:16, narrower than 2:3
        {1000, 1500, 0.25f},   // exactly 2:3
        {1000, 1200, 0.5f},    // halfway between 2:3 and 1:1
        {1000, 1000, 0.75f},   // square
        {1920, 1080, 0.75f},   // wider
    };
    for (const Case& c : cases) {
        Eng::Screen::SetSize(c.width, c.height);
        // Created dormant so that the scale mode is set before the adapter wakes. A new canvas for
        // each case gets its first frame at that case's size.
        Eng::SceneObject* o = Eng::SceneObject::CreateDormant("Canvas");
        auto* scaler = o->AddComponent<Eng::CanvasScaler>();
        scaler->SetUiScaleMode(Eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        o->AddComponent<Adapter>();
        o->Wake();
        engine.Step(0.1);  // the first frame validates
        EXPECT_NEAR(scaler->matchWidthOrHeight(), c.match, 1e-5f) << c.width << " x " << c.height;
    }
}

TEST_F(ScreenAdaptersTest, AScalerInAnotherModeIsLeftAloneWithAWarningAtEveryValidation) {
    Eng::SceneObject* o = Eng::SceneObject::Create("Canvas");
    auto* scaler = o->AddComponent<Eng::CanvasScaler>();
    scaler->SetMatchWidthOrHeight(0.4f);
    auto* adapter = o->AddComponent<Adapter>();
    adapter->SetUpdateMethod(OrvikCore::Tools::UpdateMethod::EveryFrame);
    Eng::LogCapture log;
    engine.Step(0.1);  // start and the first update
    adapter->Validate();
    // Three warnings: one from the start, one from the first update and one from the direct call
    // to Validate().
    EXPECT_EQ(log.Messages(Eng::LogType::Warning),
              std::vector<std::string>(3, "UI Scale Mode is not set as ScaleWithScreenSize. Can't adjust matchWidthOrHeight."));
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.4f);
}

struct Checker : RatioChecker {
    Checker& Set(Eng::SceneObject* overlay, bool portrait, Eng::Text* label) {
        _overlay = overlay, _portrait = portrait, _txtLabel = label;
        _textForMobile = "Turn your phone", _textForDesktop = "Resize the window", _enableForDesktop = true;
        return *this;
    }
    // Presets the screen size the checker takes as already handled; while the screen still has
    // that size, it does nothing.
    Checker& Size(int w, int h) { return _width = w, _height = h, *this; }
};

TEST_F(ScreenAdaptersTest, RatioCheckerShowsTheOverlayWhileTheScreenIsHeldTheWrongWay) {
    Eng::SceneObject* overlay = Eng::SceneObject::Create("Overlay");
    auto* label = Eng::SceneObject::Create("Label")->AddComponent<Eng::Text>();
    auto* checker = Eng::SceneObject::Create("Checker")->AddComponent<Checker>();
    checker->Set(overlay, true, label);
    Eng::Screen::SetSize(1920, 1080);
    engine.Step(0.1);
    EXPECT_EQ(label->text, "Resize the window") << "a native build is no mobile browser";
    EXPECT_TRUE(overlay->activeSelf());
    Eng::Screen::SetSize(1080, 1920);
    engine.Step(0.1);
    EXPECT_FALSE(overlay->activeSelf());

    // The screen is still 1080 x 1920, which is wrong for a landscape checker. The first checker
    // shares the overlay but has already handled this size, so it does not hide it again.
    auto* landscape = Eng::SceneObject::Create("Landscape")->AddComponent<Checker>();
    landscape->Set(overlay, false, label);
    engine.Step(0.1);
    EXPECT_TRUE(overlay->activeSelf());
}

TEST_F(ScreenAdaptersTest, RatioCheckerDoesNothingOnTheScreenSizeItWasGivenAndSwitchesItselfForDesktop) {
    Eng::SceneObject* overlay = Eng::SceneObject::Create("Overlay");
    auto* checker = Eng::SceneObject::Create("Checker")->AddComponent<Checker>();
    checker->Set(overlay, true, nullptr).Size(1920, 1080);
    Eng::Screen::SetSize(1920, 1080);
    engine.Step(0.1);
    EXPECT_TRUE(overlay->activeSelf()) << "left as it was";

    // No field is set here, so the desktop switch keeps its default and the checker turns off its
    // own object rather than an overlay.
    auto* off = Eng::SceneObject::Create("DesktopOff")->AddComponent<RatioChecker>();
    engine.Step(0.1);
    EXPECT_FALSE(off->sceneObject()->activeSelf()) << "_enableForDesktop is off by default";
}

}  // namespace
