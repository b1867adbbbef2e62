/*
 * Checks that the gameplay menu follows the state machine's signals: it fades in on "Play", fades
 * out on "End" and stays as it is on other states. A test dispatches a state on the hub, steps the
 * frames and reads the menu's active flag, alpha and log lines. The restart button is pressed with
 * a real tap, and its effect is heard as a level signal in the shared journal.
 */
#include "game_framework/ui/windows/GameplayMenuWindow.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "game_framework/levels/Level.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/statemachine/State.h"
#include "tests/game_framework/ui/DialogTestSupport.h"

namespace {

using namespace OrvikCore::Game;

// A state that is nothing but its id, so a test can announce any state without a state machine.
class NamedState : public State {
public:
    explicit NamedState(std::string id) : _id(std::move(id)) {}
    std::string id() const override { return _id; }

private:
    std::string _id;
};

class GameplayMenuWindowTest : public UITest::DialogsFixture {
protected:
    GameplayMenuWindowTest() {
        Write("ui/Menu", R"({"objects": [{"name": "Menu", "components": [
            {"type": "RectTransform"}, {"type": "CanvasGroup"},
            {"type": "GameplayMenuWindow", "fields": {"_btnRestart": {"ref": "Menu/Restart"}}}],
            "children": [{"name": "Restart", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]}]})");
        level = Eng::SceneObject::Create("Level")->AddComponent<Level>();
        container.Inject(*level);
        // Bound before the menu is injected below, so that the level can be resolved at that time.
        container.Bind<Level>().FromInstance(level);
        menu =
            Eng::Instantiate(Eng::Assets::LoadTemplate("ui/Menu"), canvas->transform())->GetComponent<GameplayMenuWindow>();
        container.Inject(*menu);
        hub.Get<OCSgnl::LevelSignals::Restart>()->On([this](Level*) { journal.push_back("restart"); });
    }
    // The state lives on the stack for the length of the dispatch, so a listener may read it but
    // must not keep the pointer.
    void Switch(const std::string& state) {
        NamedState s(state);
        hub.Get<OCSgnl::StateMachineSignals::Switch>()->Dispatch(&s);
    }
    float Alpha() const { return menu->GetComponent<Eng::CanvasGroup>()->alpha; }

    // As a member it exists before the constructor's body makes the menu, and so it also catches
    // the "GameplayMenuWindow Start" line.
    Eng::LogCapture log;
    Level* level = nullptr;
    GameplayMenuWindow* menu = nullptr;
};

TEST_F(GameplayMenuWindowTest, FadesInWithPlayOutWithEndAndIgnoresTheOtherStates) {
    EXPECT_FALSE(menu->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    struct Step {
        const char* state;
        double after;
        bool active;
        float alpha;
    };
    // Each step goes on from the one before. Half of a 0.5 s OutQuad fade gives 1 - 0.5 * 0.5 =
    // 0.75 on the way in and 0.25 on the way out. "MiniGame" comes in mid-fade and must not stop
    // it: 0.25 + 0.35 s is past the end, so alpha is 1.
    for (const Step& s :
         {Step{"Start", 0.6, false, 0.0f}, Step{"Play", 0.25, true, 0.75f}, Step{"MiniGame", 0.35, true, 1.0f},
          Step{"End", 0.25, true, 0.25f}, Step{"Start", 0.35, false, 0.0f}}) {
        Switch(s.state);
        frames.Seconds(s.after);
        EXPECT_EQ(menu->sceneObject()->activeSelf(), s.active) << s.state;
        EXPECT_NEAR(Alpha(), s.alpha, 1e-3) << s.state;
    }
    // Five switches leave one show and one hide; the ignored states log nothing.
    EXPECT_EQ(log.Messages(Eng::LogType::Log),
              (std::vector<std::string>{"GameplayMenuWindow Start", "GameplayMenuWindow Show", "GameplayMenuWindow Hide"}));
    EXPECT_TRUE(journal.empty()) << "it announces no window signals";
}

TEST_F(GameplayMenuWindowTest, TheRestartButtonRestartsTheLevelWithAClick) {
    Switch("Play");
    frames.Seconds(0.6);
    const Eng::Vector3 button = menu->transform()->GetChild(0)->position();
    Tap({button.x, button.y});
    EXPECT_EQ(journal, std::vector<std::string>{"restart"});
    EXPECT_EQ(clicks.plays, 1);
}

TEST_F(GameplayMenuWindowTest, AMenuThatIsGoneHearsNoMoreStates) {
    // The menu must stop listening when it is destroyed. A listener left on the hub would add a
    // "Show" line on the next switch.
    Eng::Object::Destroy(menu->sceneObject());
    frames(1);
    Switch("Play");
    frames.Seconds(0.6);
    EXPECT_EQ(log.Messages(Eng::LogType::Log), std::vector<std::string>{"GameplayMenuWindow Start"});
}

}  // namespace
