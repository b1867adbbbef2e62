/*
 * Checks full-screen overlays and the controller that hands them out one at a time. Request()
 * makes a hidden screen from a template and keeps the controller busy until that screen starts
 * showing; the screen then fades on real time and destroys itself once hidden. Tests step frames
 * and read the group's alpha, the hub's signals and the label.
 */
#include "game_framework/ui/overlays/OverlayScreenController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/time/Time.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/ui/overlays/DiscTimerOverlayScreen.h"
#include "tests/game_framework/ui/UITestSupport.h"

namespace {

using namespace OrvikCore::Game;

class OverlayScreenTest : public UITest::WindowsFixture {
protected:
    DiscTextTimerOverlayScreen* Blueprint() {
        return Eng::Assets::LoadTemplate("ui/Loading")->GetComponent<DiscTextTimerOverlayScreen>();
    }
    static std::string Percent(DiscTextTimerOverlayScreen* s) {
        // The label sits on child 1 of the template.
        return s->sceneObject()->transform()->GetChild(1)->sceneObject()->GetComponent<Eng::Text>()->text;
    }
};

TEST_F(OverlayScreenTest, ASecondRequestIsRefusedUntilTheFirstScreenStartsShowing) {
    DiscTextTimerOverlayScreen* first = overlays->Request(Blueprint());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(overlays->busy());
    EXPECT_FALSE(first->sceneObject()->activeSelf());
    // In place before the refused request, so that its error is caught and can be compared.
    Eng::LogCapture log;
    EXPECT_EQ(overlays->Request(Blueprint()), nullptr);
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"There is active overlay screen!"});

    first->Show(1.0f);  // its show start frees the controller at once
    EXPECT_FALSE(overlays->busy());
    EXPECT_NE(overlays->Request(Blueprint()), nullptr);
    frames.Run(0.03, 30);  // 0.9 s: still waiting for its delay
    EXPECT_FLOAT_EQ(first->group()->alpha, 0.0f);
    // 1.5 s in all, past the 1 s delay, so the fade is under way.
    frames.Run(0.03, 20);
    EXPECT_GT(first->group()->alpha, 0.0f);
}

TEST_F(OverlayScreenTest, ScreensAnimateWhileThePauseHoldsAndGoOnceHidden) {
    DiscTextTimerOverlayScreen* screen = overlays->Request(Blueprint());
    std::vector<std::string> seen;
    hub.Get<OCSgnl::IUIWindowSignals::ShowComplete>()->On([&](IUIWindow*) { seen.push_back("shown"); });
    hub.Get<OCSgnl::IUIWindowSignals::HideComplete>()->On([&](IUIWindow*) { seen.push_back("hidden"); });
    Eng::Ref<DiscTextTimerOverlayScreen> alive(screen);
    // Set before Show(), so both fades run wholly under the pause.
    Eng::Time::SetTimeScale(0.0f);
    screen->Show();
    frames.Run(0.02, 20);  // 0.4 s of real time
    EXPECT_FLOAT_EQ(screen->group()->alpha, 1.0f);
    screen->Hide();
    // 0.2 s is enough for the fade-out and for the object to go.
    frames.Run(0.02, 10);
    EXPECT_EQ(seen, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_FALSE(alive);
}

TEST_F(OverlayScreenTest, ProgressShowsInWholePercentRoundedToEven) {
    DiscTextTimerOverlayScreen* screen = overlays->Request(Blueprint());
    struct Case {
        float progress;
        const char* text;
    };
    // These fractions are exact in binary, so the ties are real: 12.5 goes down to the even 12 and
    // 37.5 up to the even 38.
    for (const Case& c : {Case{0.125f, "12%"}, Case{0.375f, "38%"}, Case{0.5f, "50%"}, Case{1.0f, "100%"}}) {
        screen->SetProgress(c.progress);
        EXPECT_EQ(Percent(screen), c.text) << c.progress;
    }
}

}  // namespace
