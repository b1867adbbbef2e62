/*
 * Checks a window that is already on screen when its scene starts: Show() throws, Hide() takes
 * effect once, and the object outlives its fade by a second. The fixture builds the window from a
 * JSON template, injects a signal hub and journals the two hide signals, so that both their order
 * and any repeat can be seen. Time moves only when Seconds() steps the engine.
 */
#include "game_framework/ui/windows/LevelStartWindow.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "game_framework/signals/OCSgnl.h"
#include "tests/engine/data/DataTestSupport.h"

namespace {

using namespace OrvikCore::Game;

class LevelStartWindowTest : public DataTest::AssetsFixture {
protected:
    LevelStartWindowTest() {
        Write("ui/Start", R"({"objects": [{"name": "Start", "components": [
            {"type": "CanvasGroup"}, {"type": "LevelStartWindow", "fields": {"_activeAtStart": true}}]}]})");
        window = Eng::Instantiate(Eng::Assets::LoadTemplate("ui/Start"))->GetComponent<LevelStartWindow>();
        // The hub is bound first, because Inject() takes it from the container.
        container.Bind<OrvikSignals::SignalHub>().FromInstance(&hub);
        container.Inject(*window);
        hub.Get<OCSgnl::IUIWindowSignals::HideStart>()->On([this](IUIWindow*) { journal.push_back("hide start"); });
        hub.Get<OCSgnl::IUIWindowSignals::HideComplete>()->On([this](IUIWindow*) { journal.push_back("hide complete"); });
    }
    void Seconds(double s) {
        // Steps of 10 ms. Adding 0.5 rounds to the nearest count, so a product just below a whole
        // number does not lose a step.
        for (int i = 0; i < static_cast<int>(s * 100 + 0.5); ++i) engine.Step(0.01);
    }

    Eng::Engine engine;
    OrvikSignals::SignalHub hub{"Scene"};
    Eng::Di::Container container;
    LevelStartWindow* window = nullptr;
    std::vector<std::string> journal;
};

TEST_F(LevelStartWindowTest, HidesOnceStopsCatchingTouchesAtOnceAndGoesASecondAfterTheFade) {
    auto* group = window->GetComponent<Eng::CanvasGroup>();
    EXPECT_TRUE(window->shown);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    try {
        window->Show();
        ADD_FAILURE() << "Show must refuse";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Start Menu has to be shown already when scene starts.");
    }
    Eng::Ref<LevelStartWindow> alive(window);

    window->Hide();
    window->Hide();
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_EQ(journal, std::vector<std::string>{"hide start"});
    Seconds(0.76);
    EXPECT_EQ(journal, (std::vector<std::string>{"hide start", "hide complete"}));
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // 1.66 s after Hide() the object still lives, and at 1.86 s it is gone. The end of the fade,
    // by 0.76 s, plus one second falls in between.
    Seconds(0.9);
    EXPECT_TRUE(alive);
    Seconds(0.2);
    EXPECT_FALSE(alive);
}

}  // namespace
