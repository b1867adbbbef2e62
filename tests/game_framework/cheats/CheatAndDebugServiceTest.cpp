/*
 * Starts the cheat module the way a game run does and checks what it binds, how tap patterns open
 * the panel and what survives a restart. One Start and Stop pair stands for one run: it builds an
 * engine, binds preferences over a temporary folder, runs the starter and looks up the service
 * object in the scenes. Repeating the pair inside a test plays several runs over the same folder.
 * Pointers taken from a run, the service included, are dead once Stop has destroyed the engine.
 */
#include "game_framework/cheats/CheatAndDebugService.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/camera/Screen.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/di/Context.h"
#include "engine/gui/DebugConsoleWindow.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Preferences.h"
#include "game_framework/cheats/CheatAndDebugStarter.h"
#include "game_framework/debug/FPSDisplay.h"
#include "game_framework/settings/CheatAndDebugSettings.h"
#include "tests/support/GuiDriver.h"
#include "tests/support/SceneSearch.h"
#include "tests/support/TestSupport.h"

using namespace OrvikCore::Game;

namespace {

// The module as the game starts it, each run a new process with the same data folder.
class CheatAndDebugServiceTest : public ::testing::Test {
protected:
    // Runs also when a failed ASSERT ended the test early, so the next test does not inherit this
    // one's engine or process state. After a test that called Stop itself this is a second call,
    // in which resetting the empty pointer does nothing.
    void TearDown() override { Stop(); }

    // The preferences and the enable switch are in place before Startup, so the module finds both
    // when it starts. The result is null when no scene holds the service object, which is the
    // outcome the switched-off test expects.
    CheatAndDebugService* Start(bool enable = true) {
        Eng::Screen::SetSize(1080, 1920);
        engine = std::make_unique<Eng::Engine>();
        // A new Preferences object over the same folder for every run: a state seen again after a
        // restart has come back through the stored data, not through this object's memory.
        Eng::Di::StaticContext::Container().Bind<Eng::Preferences>().FromSharedInstance(
            std::make_shared<Eng::Preferences>(data.path()));
        CheatAndDebugSettings::def().enable = enable;
        CheatAndDebugStarter::Startup();
        Eng::SceneObject* object = TestSupport::FindInScenes(CheatAndDebugService::kObjectName);
        return object ? object->GetComponent<CheatAndDebugService>() : nullptr;
    }
    void Stop() {
        // The engine is destroyed before the process-wide state is reset, so whatever runs in its
        // teardown still finds that state.
        engine.reset();
        Eng::ProcessState::Reset();
    }
    // "1112": left area for each 1, right area for each 2.
    static void Tap(CheatAndDebugService& service, const std::string& taps) {
        // Clicks are invoked directly on the buttons, so no frame has to be drawn between taps. A
        // character other than '1' counts as the right area.
        for (const char c : taps)
            (c == '1' ? service.doubleButtons()->btnLeft() : service.doubleButtons()->btnRight())->onClick.Invoke();
    }
    static Eng::Di::Container& Root() { return Eng::Di::StaticContext::Container(); }

    TestSupport::TempDir data;
    std::unique_ptr<Eng::Engine> engine;
    TestSupport::GuiDriver gui;
};

TEST_F(CheatAndDebugServiceTest, OffInTheSettingsNothingExistsAndNothingIsBound) {
    EXPECT_EQ(Start(false), nullptr);
    // TryResolve answers with null for a missing binding, so absence can be checked as an ordinary
    // result.
    EXPECT_EQ(Root().TryResolve<ICheatPanelGUI>(), nullptr);
    EXPECT_EQ(Root().TryResolve<IDebugLogConsole>(), nullptr);
}

TEST_F(CheatAndDebugServiceTest, OnItLivesForTheRunAndBindsThePanelAndTheConsoleInTheRoot) {
    CheatAndDebugService* service = Start();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->sceneObject()->scene(), engine->dontDestroyOnLoadScene());
    EXPECT_EQ(Root().TryResolve<ICheatPanelGUI>(), service->cheatPanel);
    EXPECT_EQ(Root().TryResolve<IDebugLogConsole>(), service->debugLogConsole);
    EXPECT_FALSE(service->cheatPanel->active());
    // The command is looked up in the console itself, which proves that the service registered it
    // during startup and not when the console is first opened.
    const auto* fps = service->consoleMediator()->console().FindCommand("fps");
    ASSERT_NE(fps, nullptr);
    EXPECT_EQ(fps->description, "<color=#7FD4FF>Show/Hide FPS Display</color>");
    ASSERT_NE(service->consoleCanvas(), nullptr);
    // The data folder is still empty here, so this is the default for a first run: the canvas
    // exists but is hidden.
    EXPECT_FALSE(service->consoleCanvas()->enabled());
    EXPECT_EQ(service->consoleCanvas()->sceneObject()->scene(), engine->dontDestroyOnLoadScene());
    EXPECT_EQ(service->fpsMeter(), nullptr) << "the meter is made when first shown";
}

TEST_F(CheatAndDebugServiceTest, TheHardPatternUnlocksThePanelOnceThenTheEasyOneTogglesIt) {
    CheatAndDebugService* service = Start();
    ASSERT_NE(service, nullptr);
    // Created after Start, so startup messages stay out of the exact comparison below.
    Eng::LogCapture log;
    Tap(*service, "111222");
    EXPECT_TRUE(service->cheatPanel->active());
    // The whole list is compared: six taps give exactly one switch, not one per tap.
    EXPECT_EQ(log.Messages(Eng::LogType::Warning), std::vector<std::string>{"[CheatAndDebug] Switch cheat panel."});
    // The easy taps 1, 1, 2 also occur inside these six, as the second to fourth, yet the panel
    // stays open. The easy pattern is therefore not simply compared with the last three taps.
    Tap(*service, "111222");
    EXPECT_TRUE(service->cheatPanel->active()) << "the hard pattern passes once per run";
    Tap(*service, "112");
    EXPECT_FALSE(service->cheatPanel->active());
    // After the 1 a second 1 is due, so the 2 spoils the attempt. The three taps that follow must
    // count from the beginning of the pattern to open the panel again.
    Tap(*service, "12");
    Tap(*service, "112");
    EXPECT_TRUE(service->cheatPanel->active()) << "a wrong tap in the middle, then the whole easy pattern";
}

TEST_F(CheatAndDebugServiceTest, ConsoleAndMeterVisibilityCarryOverToTheNextRun) {
    CheatAndDebugService* service = Start();
    ASSERT_NE(service, nullptr);
    Eng::LogCapture log;
    // Opens the panel without the tap pattern, because the console button is drawn inside it. The
    // button can be clicked only after a frame has drawn it, hence the two frames that follow.
    service->SwitchCheatPanel();
    gui.Frames(2);
    ASSERT_TRUE(gui.Click("Switch console"));
    EXPECT_TRUE(service->consoleCanvas()->enabled());
    EXPECT_TRUE(log.Contains(Eng::LogType::Warning, "[CheatAndDebug] Switch console."));
    auto* window = service->consoleCanvas()->GetComponent<Eng::DebugConsoleWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->shown());
    // Running the command creates the meter as well as showing it; before the first showing
    // fpsMeter() is null.
    ASSERT_TRUE(service->consoleMediator()->console().Execute("fps"));
    ASSERT_NE(service->fpsMeter(), nullptr);
    EXPECT_TRUE(service->fpsMeter()->activeSelf());
    EXPECT_NE(service->fpsMeter()->GetComponent<FPSDisplay>(), nullptr);
    Stop();

    service = Start();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->consoleCanvas()->enabled()) << "shown at once";
    ASSERT_NE(service->fpsMeter(), nullptr);
    EXPECT_TRUE(service->fpsMeter()->activeSelf());
    EXPECT_FALSE(service->cheatPanel->active()) << "the panel's state is not kept";
    // Both are on at this point, so one switch each turns them off, and that is the state the
    // third run has to pick up.
    service->SwitchConsole();
    service->SwitchFPS();
    EXPECT_FALSE(service->fpsMeter()->activeSelf());
    Stop();

    service = Start();
    ASSERT_NE(service, nullptr);
    EXPECT_FALSE(service->consoleCanvas()->enabled());
    // In the run that hid it the meter remained as an inactive object; in a run that starts with
    // it hidden it is not created at all.
    EXPECT_EQ(service->fpsMeter(), nullptr);
}

// Parsing is static and needs no running module, so there is no fixture. Blanks around a number
// are ignored, and a piece that is not a number is dropped while the rest keep their order:
// "1,x,2" gives 1, 2.
TEST(CheatAndDebugPatternTest, PatternsAreCommaSeparatedWholeNumbers) {
    Eng::LogCapture log;
    EXPECT_EQ(CheatAndDebugService::ParsePattern("1,1,2"), (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(CheatAndDebugService::ParsePattern(" 2 , 1"), (std::vector<int>{2, 1}));
    EXPECT_EQ(CheatAndDebugService::ParsePattern("1,x,2"), (std::vector<int>{1, 2}));
    // One capture covers all three calls, so this also shows that the two well-formed patterns
    // report nothing.
    EXPECT_EQ(
        log.Messages(Eng::LogType::Error),
        std::vector<std::string>{"[CheatAndDebug] The tap pattern piece \"x\" is not a whole number; it is left out."});
}

}  // namespace
