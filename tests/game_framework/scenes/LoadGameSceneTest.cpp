/*
 * Plays the loading screen through to the gameplay scene, one engine frame at a time. The loader
 * brings in GameScene beside the Loading scene while a slider shows the progress, and waits until
 * the level manager has started a level. It then makes GameScene active, fades its canvas group
 * out and unloads Loading. The fixture writes the scenes as JSON, and a probe inside GameScene
 * notes which event systems are switched on as it wakes.
 */
#include "game_framework/scenes/LoadGameScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/TypeRegistry.h"
#include "engine/di/Context.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "tests/game_framework/levels/LevelsTestSupport.h"

namespace {

using namespace OrvikCore::Game;
using Eng::SceneManager;

// The scenes of the event systems that are switched on, the current one first.
std::vector<std::string> ActiveEventSystemScenes() {
    std::vector<std::string> scenes;
    Eng::Engine& engine = Eng::Engine::Get();
    if (Eng::EventSystem* current = Eng::EventSystem::current()) scenes.push_back(current->sceneObject()->scene()->name());
    // Looks at root objects only, which is where both test scenes keep their event system.
    for (int i = 0; i < engine.sceneCount(); ++i)
        for (Eng::SceneObject* root : engine.GetSceneAt(i)->GetRootObjects())
            if (auto* system = root->GetComponent<Eng::EventSystem>(); system && system->isActiveAndEnabled())
                scenes.push_back(system->sceneObject()->scene()->name());
    return scenes;
}

// Wakes in "GameScene" and notes which event systems it finds.
class EventSystemProbe : public Eng::Behaviour {
public:
    // The scene loader creates the probe, so a test has no instance to ask and reads this shared
    // list. It outlives a single test, which is why the fixture clears it.
    static std::vector<std::string>& Seen() {
        static std::vector<std::string> seen;
        return seen;
    }
    void Awake() override { Seen() = ActiveEventSystemScenes(); }
    void Fields(Eng::FieldVisitor&) override {}
};
// The scene JSON names components by type, so the probe has to be registered under its name before
// GameScene is loaded.
ENG_REGISTER_TYPE(EventSystemProbe);

class LoadGameSceneTest : public LevelsTest::LevelManagerFixture {
protected:
    LoadGameSceneTest() {
        // The order of the roots counts: Screen is root 1, and the constructor fetches it by that
        // index.
        Write("scenes/Loading", R"({"objects": [
            {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
            {"name": "Screen", "components": [{"type": "CanvasGroup"},
                {"type": "LoadGameScene", "fields": {"_eventSystem": {"ref": "EventSystem"}, "_progress": {"ref": "Screen/Bar"}}}],
             "children": [{"name": "Bar", "components": [{"type": "Slider"}]}]}]})");
        // SceneContext has to stay root 2, since a test picks it by index to start the level
        // manager.
        Write("scenes/GameScene", R"({"objects": [{"name": "EventSystem", "components": [{"type": "EventSystem"}]},
            {"name": "Probe", "components": [{"type": "EventSystemProbe"}]},
            {"name": "SceneContext", "components": [{"type": "SceneContext"}]}]})");
        Write("levels/L0", R"({"objects": [{"name": "L0"}]})");
        EventSystemProbe::Seen().clear();
        SceneManager::LoadScene("Loading");
        // The slider is not looked up yet, so these frames leave values empty.
        Frames(3);
        Eng::SceneObject* screen = SceneManager::GetSceneByName("Loading")->GetRootAt(1);
        loader = screen->GetComponent<LoadGameScene>();
        group = screen->GetComponent<Eng::CanvasGroup>();
        bar = screen->transform()->GetChild(0)->sceneObject()->GetComponent<Eng::Slider>();
    }
    // Steps one frame each, noting the slider's value when it changes.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Step(1.0 / 60);
            // Skips repeats, so a value held over many frames appears once. The test of bar comes
            // first because the slider goes away with its scene.
            if (bar && (values.empty() || values.back() != bar->value())) values.push_back(bar->value());
        }
    }
    // Counts event systems whether they are switched on or not, so a result of 1 means that the
    // other one is gone and not merely disabled.
    static int EventSystems() {
        int count = 0;
        for (int i = 0; i < SceneManager::sceneCount(); ++i)
            for (Eng::SceneObject* root : Eng::Engine::Get().GetSceneAt(i)->GetRootObjects())
                if (root->GetComponent<Eng::EventSystem>()) ++count;
        return count;
    }

    LoadGameScene* loader = nullptr;
    Eng::CanvasGroup* group = nullptr;
    Eng::Ref<Eng::Slider> bar;  // goes with the loading scene
    std::vector<float> values;
};

TEST_F(LoadGameSceneTest, LoadsTheGameBehindTheScreenThenFadesAndLeaves) {
    levels().storyLevelsCollection = Collection(1);
    loader->Load();
    Frames(30);
    ASSERT_NE(SceneManager::GetSceneByName("GameScene"), nullptr);
    EXPECT_EQ(EventSystems(), 1);
    EXPECT_EQ(values, (std::vector<float>{0.0f, 0.5f, 0.9f, 1.0f}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Loading");  // nothing has started yet

    // The screen stays opaque until the level manager has started a level.
    Frames(30);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    Eng::Scene* game = SceneManager::GetSceneByName("GameScene");
    LevelManager::instance().StartScene(game->GetRootAt(2)->GetComponent<Eng::Di::SceneContext>());
    // Starting may take several frames. The limit of 10 lets a level that never starts end at the
    // assertion below, and the check in each frame catches a fade that begins too early.
    for (int i = 0; i < 10 && !LevelManager::instance().started(); ++i) {
        Frames(1);
        EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    }
    ASSERT_TRUE(LevelManager::instance().started());
    // The loader reacts one frame after the level has started, so Loading is still the active
    // scene here.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Loading");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "GameScene");
    Frames(9);  // 0.15 s into the linear fade
    // Half gone after 0.15 s makes the fade 0.3 s, or 18 frames. One frame is then about 0.056 of
    // alpha, so the tolerance allows for being one frame off.
    EXPECT_NEAR(group->alpha, 0.5f, 0.06f);
    // With the 9 frames before, this makes 21, which is past the 18 of the fade, so the loading
    // scene has been unloaded.
    Frames(12);
    EXPECT_EQ(SceneManager::GetSceneByName("Loading"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(LoadGameSceneTest, TheGameplaySceneWakesWithOnlyItsOwnEventSystem) {
    levels().storyLevelsCollection = Collection(1);
    loader->Load();
    Frames(30);
    ASSERT_NE(SceneManager::GetSceneByName("GameScene"), nullptr);
    // One event system gives two entries, first as the current one and then from the walk over the
    // scenes. If the one in Loading were still on, its scene name would appear too.
    EXPECT_EQ(EventSystemProbe::Seen(), (std::vector<std::string>{"GameScene", "GameScene"}));
}

}  // namespace
