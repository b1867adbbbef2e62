/*
 * Drives scene loads and unloads frame by frame and checks the order in which scenes and their
 * components come and go. The fixture writes small JSON scene documents, the tests ask
 * SceneManager for them by name, and stepping frames lets the pending operations move on. Probe
 * components append to one static journal, which outlives every test, so the fixture clears it on
 * construction and some tests clear it again after their set-up, to compare just the steps they
 * are about.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/support/FrameDriver.h"

namespace SceneManagerTestTypes {

// A static journal lets components that are built from a scene document report to a test that
// holds no pointer to them.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class SceneProbe : public Eng::Behaviour {
public:
    std::string label;
    // The field name must match the "label" key in the scene documents. Entries such as
    // "game.Awake" show that the field is filled before Awake runs.
    void Fields(Eng::FieldVisitor& v) override { v.Field("label", label); }
    void Awake() override { Journal().push_back(label + ".Awake"); }
    void OnDestroy() override { Journal().push_back(label + ".OnDestroy"); }
};

// Asks for the unload of its own scene from its Update, as a loading screen does.
class SelfUnloader : public Eng::Behaviour {
public:
    // A non-null operation marks the request as made, so a further Update would not ask for a
    // second unload.
    std::shared_ptr<Eng::SceneUnloadOperation> op;
    void Update() override {
        if (!op) op = Eng::SceneManager::UnloadSceneAsync(sceneObject()->scene());
        // Written after the request, so the entry shows that Update ran to its end although its
        // own scene was going.
        Journal().push_back("unloader.Update");
    }
    void OnDestroy() override { Journal().push_back("unloader.OnDestroy"); }
};

}  // namespace SceneManagerTestTypes

ENG_REGISTER_TYPE(SceneManagerTestTypes::SceneProbe);
ENG_REGISTER_TYPE(SceneManagerTestTypes::SelfUnloader);

namespace {

using namespace SceneManagerTestTypes;
using Eng::LoadSceneMode;
using Eng::SceneManager;

class SceneManagerTest : public DataTest::AssetsFixture {
protected:
    SceneManagerTest() {
        Journal().clear();
        Write("scenes/Loading", R"({"objects": [{"name": "Screen", "components": [
            {"type": "SceneProbe", "fields": {"label": "loading"}}]}]})");
        Write("scenes/Game", R"({"objects": [{"name": "Root", "components": [
            {"type": "SceneProbe", "fields": {"label": "game"}}]}]})");
    }
    // Declared before the frame driver, so it is built first and destroyed last.
    Eng::Engine engine;
    TestSupport::FrameDriver frames;
};

TEST_F(SceneManagerTest, AdditiveLoadWaitsAtNinetyPercentUntilActivationIsAllowed) {
    Eng::Scene* first = engine.activeScene();
    auto op = SceneManager::LoadSceneAsync("Game", LoadSceneMode::Additive);
    // Has to come before the first frame is stepped, as the load would otherwise go on to activate
    // the scene.
    op->SetAllowSceneActivation(false);
    std::vector<float> seen{op->progress()};
    for (int i = 0; i < 5; ++i) {
        frames(1);
        seen.push_back(op->progress());
    }
    // The first value is read before any frame. Frames one and two bring 0.5 and 0.9, and the last
    // three hold at 0.9.
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.5f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetSceneByName("Game"), nullptr);
    EXPECT_TRUE(Journal().empty());

    bool completed = false;
    op->OnCompleted([&](Eng::AsyncOperation& o) { completed = !o.failed(); });
    op->SetAllowSceneActivation(true);
    frames(1);
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    ASSERT_NE(op->scene(), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("Game"), op->scene());
    EXPECT_EQ(op->scene()->rootCount(), 1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"game.Awake"}));
    EXPECT_EQ(SceneManager::GetActiveScene(), first);  // additive keeps the active scene
    EXPECT_EQ(SceneManager::sceneCount(), 2);
}

TEST_F(SceneManagerTest, SingleLoadReplacesEverySceneButTheSurvivors) {
    SceneManager::LoadScene("Loading", LoadSceneMode::Single);
    frames(3);
    Eng::Scene* loading = SceneManager::GetSceneByName("Loading");
    ASSERT_NE(loading, nullptr);
    Eng::SceneObject* keeper = Eng::SceneObject::Create("Keeper", *loading);
    Eng::Object::DontDestroyOnLoad(keeper);
    Eng::Ref<Eng::SceneObject> keeperRef(keeper);
    // Drops "loading.Awake", which belongs to the set-up.
    Journal().clear();

    // No mode is given here, and the checks below show that the default replaces the loaded
    // scenes.
    auto op = SceneManager::LoadSceneAsync("Game");
    frames(3);
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    // The old scene goes before the new one wakes.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"loading.OnDestroy", "game.Awake"}));
    // The keeper is still alive, but the scene it moved to is left out of this count.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene(), op->scene());
    EXPECT_TRUE(keeperRef);
}

TEST_F(SceneManagerTest, AMissingSceneFailsAtOnceWithAnError) {
    Eng::LogCapture log;
    auto op = SceneManager::LoadSceneAsync("Nowhere", LoadSceneMode::Additive);
    // No frame has been stepped: the failure is known when the call returns.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_EQ(log.Messages(Eng::LogType::Error),
              (std::vector<std::string>{"Scene 'Nowhere' couldn't be loaded: there is no document 'scenes/Nowhere.json'."}));
    EXPECT_EQ(engine.runningOperationCount(), 0);
}

TEST_F(SceneManagerTest, AnObjectMayUnloadItsOwnSceneAndFinishesItsFrameFirst) {
    Write("scenes/Unloading", R"({"objects": [{"name": "U", "components": [{"type": "SelfUnloader"}]}]})");
    // Game stays loaded beside Unloading, because the engine refuses to unload the last loaded
    // scene.
    SceneManager::LoadScene("Game", LoadSceneMode::Single);
    SceneManager::LoadScene("Unloading", LoadSceneMode::Additive);
    frames(3);
    ASSERT_NE(SceneManager::GetSceneByName("Unloading"), nullptr);
    Journal().clear();

    frames(2);
    // Two frames give a single Update, so the component is not updated again once its scene is on
    // its way out.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"unloader.Update", "unloader.OnDestroy"}));
    EXPECT_EQ(SceneManager::GetSceneByName("Unloading"), nullptr);
    EXPECT_NE(SceneManager::GetSceneByName("Game"), nullptr);
}

}  // namespace
