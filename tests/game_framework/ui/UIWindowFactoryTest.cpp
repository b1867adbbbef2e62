/*
 * Checks window creation by id, by asset reference and from a loaded template, along with the
 * pause a window can hold. The first two finish over later frames and report through a callback,
 * so those tests advance frames before looking; creation from a template finishes within the call.
 * The fixture listens for the Created signal and journals it, which lets a test compare the
 * announcement with the callback and see the window's state at that moment.
 */
#include "game_framework/ui/windows/UIWindowFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/time/Time.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/ui/overlays/DiscTimerOverlayScreen.h"
#include "tests/game_framework/ui/UITestSupport.h"

// Makes the type name "TestWindow" in the fixture's templates resolvable.
ENG_REGISTER_TYPE(UITest::TestWindow);

namespace {

using namespace OrvikCore::Game;
using UITest::TestWindow;

class UIWindowFactoryTest : public UITest::WindowsFixture {
protected:
    UIWindowFactoryTest() {
        // Other windows are announced on the same signal, so the cast filters them out. The suffix
        // is added if Init has run exactly once and the object is still inactive, which makes the
        // journal text itself the check of that state.
        hub.Get<OCSgnl::IUIWindowSignals::Created>()->On([this](IUIWindow* w) {
            auto* window = dynamic_cast<TestWindow*>(w);
            if (!window) return;  // the loading screen
            journal.push_back("created " + window->tag +
                              (window->inits == 1 && !window->sceneObject()->activeSelf() ? " (ready, hidden)" : ""));
        });
    }
    std::vector<std::string> journal;
};

TEST_F(UIWindowFactoryTest, ByIdTheFirstEntryLoadsBehindTheLoadingScreenAndArrivesInjected) {
    TestWindow* got = nullptr;
    factory->Create<TestWindow>("Dialog", [&](TestWindow* w) {
        journal.push_back("onCreated " + w->tag);
        got = w;
    }, false);
    // Nothing has arrived when Create returns, so callers have to work from the callback.
    EXPECT_EQ(got, nullptr);
    ASSERT_EQ(Under<DiscTextTimerOverlayScreen>().size(), 1u);  // shown while the load runs
    frames(8);
    ASSERT_NE(got, nullptr);
    // The signal precedes the callback, and the tag shows that the first of the two "Dialog"
    // entries was used.
    EXPECT_EQ(journal, (std::vector<std::string>{"created first (ready, hidden)", "onCreated first"}));
    EXPECT_EQ(got->transform()->parent(), windowContainer->transform());
    frames(30);
    EXPECT_TRUE(Under<DiscTextTimerOverlayScreen>().empty());  // hidden and gone once the load was done
    EXPECT_FALSE(overlays->busy());
}

TEST_F(UIWindowFactoryTest, ASecondCreationSkipsTheLoadAndGivesAnIndependentWindow) {
    std::vector<TestWindow*> got;
    factory->Create<TestWindow>("Dialog", [&](TestWindow* w) { got.push_back(w); }, false);
    // Enough frames for the load, the instantiation and the loading screen's departure, so the
    // second creation starts from a clean container.
    frames(40);
    ASSERT_EQ(got.size(), 1u);
    factory->Create<TestWindow>("Dialog", [&](TestWindow* w) { got.push_back(w); }, false);
    EXPECT_TRUE(Under<DiscTextTimerOverlayScreen>().empty());
    EXPECT_EQ(got.size(), 1u);  // instantiation still takes frames
    // Three frames are enough here because the template is already loaded, whereas the first
    // creation above was given 40.
    frames(3);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(got[0], got[1]);
}

TEST_F(UIWindowFactoryTest, UnknownIdsAndTemplatesWithoutTheWindowCreateNothing) {
    int calls = 0;
    Eng::LogCapture log;
    // The two failures differ: the unknown id finds no reference at all, while "Plain" loads and
    // then turns out to lack the window. Each logs one error, in this order, and neither calls
    // back.
    factory->Create<TestWindow>("Nope", [&](TestWindow*) { ++calls; }, false);
    factory->Create<TestWindow>("Plain", [&](TestWindow*) { ++calls; }, false);
    frames(40);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.Messages(Eng::LogType::Error),
              (std::vector<std::string>{"Couldn't find window's prefab ref with id Nope",
                                        "The window template 'ui/Plain' holds no UITest::TestWindow."}));
    // No half-made object and no loading screen is left behind.
    EXPECT_EQ(windowContainer->transform()->childCount(), 0);
}

TEST_F(UIWindowFactoryTest, APausingWindowHoldsThePauseFromItsShowStartToItsHideStart) {
    TestWindow* paused = nullptr;
    TestWindow* other = nullptr;
    // The last argument asks for the pause. The window is shown from inside its callback, so the
    // pause begins as soon as it is delivered.
    factory->Create<TestWindow>("Dialog", [&](TestWindow* w) { (paused = w)->Show(); }, true);
    factory->Create<TestWindow>(Eng::AssetRef("ui/Dialog2"), [&](TestWindow* w) { other = w; }, false);
    frames(40);
    ASSERT_TRUE(paused && other);
    EXPECT_FLOAT_EQ(Eng::Time::timeScale(), 0.0f);
    // A window created without the pause goes through its whole life here; the pause must outlive
    // it, since it belongs to the other window.
    other->Show();
    other->Hide();
    frames(5);
    EXPECT_TRUE(pause.paused());
    paused->Hide();
    // The pause state drops within the Hide call itself, on the hide-start signal; the time scale
    // is checked later, after 70 frames.
    EXPECT_FALSE(pause.paused());
    frames(70);
    EXPECT_FLOAT_EQ(Eng::Time::timeScale(), 1.0f);
}

TEST_F(UIWindowFactoryTest, APausingWindowThatGoesWithoutHidingReleasesThePause) {
    TestWindow* paused = nullptr;
    factory->Create<TestWindow>("Dialog", [&](TestWindow* w) { (paused = w)->Show(); }, true);
    frames(40);
    ASSERT_TRUE(pause.paused());
    // Destroyed directly, so no hide signal is ever sent and the release has to come from the
    // destruction.
    Eng::Object::Destroy(paused->sceneObject());
    frames(1);
    EXPECT_FALSE(pause.paused());
}

TEST_F(UIWindowFactoryTest, FromATemplateTheWindowIsInjectedAndAnnouncedWithinTheCall) {
    // The template is loaded here and its component passed in, so Create has nothing to wait for
    // and returns the finished window without a frame being run.
    auto* blueprint = Eng::Assets::LoadTemplate("ui/Dialog2")->GetComponent<TestWindow>();
    TestWindow* window = factory->Create(blueprint);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(journal, std::vector<std::string>{"created second (ready, hidden)"});
    EXPECT_EQ(window->inits, 1);
    EXPECT_EQ(window->transform()->parent(), windowContainer->transform());
}

TEST_F(UIWindowFactoryTest, ADestroyedWindowGivesItsInstanceBackAndTheTemplateStaysLoaded) {
    TestWindow* got = nullptr;
    factory->Create<TestWindow>("Dialog", [&](TestWindow* w) { got = w; }, false);
    frames(40);
    ASSERT_NE(got, nullptr);
    got->Show();
    got->Hide();
    frames(1);
    EXPECT_EQ(windowContainer->transform()->childCount(), 0);
    // A new reference to the same key already has a load handle: destroying the window removed the
    // instance and left the loaded template in place.
    EXPECT_NE(Eng::AssetRef("ui/Dialog").OperationHandle(), nullptr);
}

}  // namespace
