#include "game_framework/scenes/LoadGameScene.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "tests/game_framework/levels/LevelsTestSupport.h"

namespace {

using namespace OrvikCore::Game;
using Eng::SceneManager;

class LoadGameSceneTest : public LevelsTest::LevelManagerFixture {
protected:
    LoadGameSceneTest() {
        Write("scenes/Loading", R"({"objects": [
            {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
            {"name": "Screen", "components": [{"type": "CanvasGroup"},
                {"type": "LoadGameScene", "fields": {"_eventSystem": {"ref": "EventSystem"}, "_progress": {"ref": "Screen/Bar"}}}],
             "children": [{"name": "Bar", "components": [{"type": "Slider"}]}]}]})");
        Write("scenes/GameScene", R"({"objects": [{"name": "EventSystem", "components": [{"type": "EventSystem"}]}]})");
        SceneManager::LoadScene("Loading");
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
            if (bar && (values.empty() || values.back() != bar->value())) values.push_back(bar->value());
        }
    }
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
    LevelManager::instance().started = true;
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "GameScene");
    Frames(9);  // 0.15 s into the linear fade
    EXPECT_NEAR(group->alpha, 0.5f, 0.06f);
    Frames(12);
    EXPECT_EQ(SceneManager::GetSceneByName("Loading"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

}  // namespace
