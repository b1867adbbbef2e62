/*
 * Runs the windowed game against a local HTTP server whose answer the test switches, and judges
 * the dialog by object state and by pixels in screenshots. SetUp points the connection settings at
 * the failing server before the base fixture does its own set-up. The helpers look the controller
 * and its dialog up afresh on every call, so a wait can follow the dialog as it comes and goes.
 * The order matters: a failing answer first, then a press on refresh, then a good answer.
 */
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/di/Context.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "game_framework/connectivity/NoInternetDialog.h"
#include "game_framework/connectivity/NoInternetDialogController.h"
#include "game_framework/controllers/project/PauseController.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "tests/app/GameWindowFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using namespace OrvikCore::Game;
using TestApp::Count;

// The game in its window with the connection watchdog on, blocking play, and asking a server in
// this process that answers "unavailable" until a test lets it answer.
class NoInternetDialogWindowTest : public TestApp::GameWindowFixture {
protected:
    // The failing answer and the settings come before the base SetUp, so that whatever it starts
    // already finds them.
    void SetUp() override {
        server.Answer(503, "down");
        auto& s = GameCoreSettings::def().internetConnectionCheck;
        s.enable.SetRuntimeValue(true);
        s.blockGameWhenNoConnection.SetRuntimeValue(true);
        s.interval.SetRuntimeValue(1);
        s.url.SetRuntimeValue(server.Url("/"));
        GameWindowFixture::SetUp();
    }
    // Frames that also give the server a moment of the wall clock each.
    bool Until(const std::function<bool()>& done, int limit = 900) {
        // The condition is asked before each frame, so one that already holds costs none. 900
        // rounds with a pause of 500 microseconds give the server at least 0.45 s of real time.
        for (int i = 0; i < limit && !done(); ++i) {
            if (!Frame()) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // Asked once more, as the last permitted frame may have met the condition.
        return done();
    }
    // Gives null while no scene container exists, so it can be polled from any frame.
    static NoInternetDialogController* Controller() {
        Eng::Di::Container* scene = SceneContainer();
        return scene ? scene->TryResolve<NoInternetDialogController>() : nullptr;
    }
    // Null without a controller as well as for a controller that holds no dialog, which is how the
    // test sees that the dialog has gone.
    static NoInternetDialog* Dialog() { return Controller() ? Controller()->dialog() : nullptr; }
    // The pause controller comes from the project's container, not from the scene's, which
    // Controller searches.
    static bool Paused() {
        return Eng::Di::ProjectContext::Instance().GetContainer()->Resolve<PauseController>()->paused();
    }
    static Eng::Rect Rect(Eng::SceneObject* o) { return ScreenRect(o); }
    // Searches direct children and gives the first of that name or null, so "Body" has to be asked
    // of the panel and not of the dialog.
    static Eng::SceneObject* Child(Eng::SceneObject* parent, std::string_view name) {
        for (int i = 0; i < parent->transform()->childCount(); ++i)
            if (Eng::SceneObject* c = parent->transform()->GetChild(i)->sceneObject(); c->name() == name) return c;
        return nullptr;
    }

    TestSupport::LocalHttpServer server;
};

// Each colour channel must be above 225, so kCard with 242, 242, 247 passes as white too.
auto White = [](Eng::Color32 p) { return p.r > 225 && p.g > 225 && p.b > 225; };
constexpr Eng::Color32 kNavy{31, 51, 102, 255};
constexpr Eng::Color32 kCard{242, 242, 247, 255};
constexpr Eng::Color32 kGreen{61, 191, 89, 255};

TEST_F(NoInternetDialogWindowTest, TheDialogHoldsTheGameShowsTheSpinnerOnRefreshAndGoesWhenTheNetworkAnswers) {
    // Capturing starts before the first wait, so the error check at the end covers everything from
    // there on.
    Eng::LogCapture log;
    ASSERT_TRUE(FramesUntil(LevelReady));
    ASSERT_TRUE(FramesUntil(OverlayGone));
    ASSERT_TRUE(Until([] { return Dialog() != nullptr; }));
    EXPECT_TRUE(Paused());
    for (int i = 0; i < 40; ++i) Frame();  // the dialog's pop-up, in real time while the game stands still

    NoInternetDialog* dialog = Dialog();
    Eng::SceneObject* panel = Child(dialog->sceneObject(), "Panel");
    ASSERT_NE(panel, nullptr);
    Eng::SceneObject* card = Child(panel, "Body");
    Eng::SceneObject* refresh = dialog->btnRefresh()->sceneObject();
    auto shot = Shot("no_internet_dialog");
    ASSERT_TRUE(shot);
    const Eng::Rect panelRect = Rect(panel);
    EXPECT_GT(panelRect.width, Eng::Screen::width() * 0.6f) << "the panel is sized for the screen";
    const Eng::Rect caption = Rect(dialog->txtCaption()->sceneObject());
    EXPECT_GT(Count(*shot, caption, 0, White), 400) << "\"No internet\" in white on the panel";
    const Eng::Rect cardRect = Rect(card);
    // The inset of 12 takes 24 off each dimension: a card of 324 by 224 is counted over 300 by 200
    // and needs more than 36000 matching pixels.
    EXPECT_GT(Count(*shot, cardRect, 12, Near(kCard)), 0.6f * (cardRect.width - 24) * (cardRect.height - 24));
    EXPECT_GT(Count(*shot, cardRect, 12, Near({33, 41, 61, 255}, 40)), 300) << "the message in dark ink";
    const Eng::Rect button = Rect(refresh);
    EXPECT_GT(Count(*shot, button, 14, Near(kGreen)), 0.5f * (button.width - 28) * (button.height - 28));
    // Panel: the navy between the card and the button.
    const Eng::Rect strip =
        Eng::Rect::MinMaxRect(panelRect.xMin() + 30, button.yMax() + 8, panelRect.xMax() - 30, cardRect.yMin() - 8);
    // With y growing upwards, the strip runs from 8 above the button's top to 8 below the card's
    // bottom, and stays 30 clear of the panel's sides.
    EXPECT_GT(Count(*shot, strip, 0, Near(kNavy)), 0.6f * strip.width * strip.height);
    // Behind it the game is dimmed: nothing near white above the panel.
    const Eng::Rect above = Eng::Rect::MinMaxRect(0, panelRect.yMax() + 10, Eng::Screen::width(), panelRect.yMax() + 200);
    EXPECT_EQ(Count(*shot, above, 0, White), 0);

    // A press: the spinner turns where the button was, until the next check fails too.
    ClickAt({button.x + button.width * 0.5f, button.y + button.height * 0.5f});
    // The spinner has to be on by the time ClickAt returns, as no further frames are granted here.
    ASSERT_TRUE(dialog->spinner()->activeSelf());
    for (int i = 0; i < 20; ++i) Frame();
    shot = Shot("no_internet_spinner");
    // The rectangle was measured before the press, so this counts what is now drawn where the
    // button stood.
    EXPECT_LT(Count(*shot, button, 14, Near(kGreen)), 20) << "the button has made way";
    const Eng::Rect spinner = Rect(dialog->spinner());
    EXPECT_GT(Count(*shot, spinner, 0, [](Eng::Color32 p) { return p.r > 120 && p.g > 120 && p.b > 140; }), 300)
        << "its dots, light on the navy";
    // The bright spot runs round the ring while the game stands still.
    auto brightest = [&](const Eng::Texture2D& image) {
        // Finds the index of the spinner child with the most near-white pixels. Starting at -1
        // lets a first count of 0 win, and a tie keeps the earlier child: counts 0, 7, 7 give 1.
        int best = -1, most = -1;
        for (int i = 0; i < dialog->spinner()->transform()->childCount(); ++i) {
            const int n = Count(image, Rect(dialog->spinner()->transform()->GetChild(i)->sceneObject()), 0, White);
            if (n > most) best = i, most = n;
        }
        return best;
    };
    const int spotBefore = brightest(*shot);
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_NE(brightest(*Shot("no_internet_spinner_later")), spotBefore);
    // The server still answers 503, so the button returns while the dialog and the pause stay.
    ASSERT_TRUE(Until([&] { return refresh->activeSelf(); }));
    EXPECT_FALSE(dialog->spinner()->activeSelf());
    EXPECT_TRUE(Paused());

    // The network answers: the next check lets the game go.
    server.Answer(200, "<html></html>");
    ASSERT_TRUE(Until([] { return Dialog() == nullptr; }));
    EXPECT_FALSE(Paused());
    for (int i = 0; i < 40; ++i) Frame();
    shot = Shot("no_internet_gone");
    // The strip that had to be over 60 percent navy must now be under 5 percent, with 12 given to
    // Near as the tolerance.
    EXPECT_LT(Count(*shot, strip, 0, Near(kNavy, 12)), 0.05f * strip.width * strip.height);
    EXPECT_TRUE(log.Messages(Eng::LogType::Error).empty());
}

}  // namespace
