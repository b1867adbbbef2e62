/*
 * Follows a Level from Initialize to its outcome and checks the signals it sends, the progress it
 * saves and the times its controller measures. The fixture subscribes to the level signals before
 * a level exists, and Start then loads one from a template, injects it and initialises it. Level
 * signals travel on the scene's hub and scene reloads on the project's, but both land in one
 * journal, so their order can be compared. The last test leaves Start out and lets a scene context
 * with the real installer do that work.
 */
#include "game_framework/levels/Level.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game_framework/facades/OCLevelFacade.h"
#include "game_framework/levels/LevelController.h"
#include "game_framework/levels/LevelInstaller.h"
#include "game_framework/levels/LevelMarkers.h"
#include "game_framework/scenes/SceneLoader.h"
#include "game_framework/signals/OCSgnl.h"
#include "tests/game_framework/levels/LevelsTestSupport.h"

namespace LevelLifecycleTestTypes {

class TestLevelFacade : public OrvikCore::Game::OCLevelFacade {};

// Records when the kernel initialises it, to place Level's Initialize after it.
class EarlyService : public Eng::Di::IInitializable {
public:
    // Null until the test sets it, which has to happen before the kernel calls Initialize, as that
    // writes through it.
    std::vector<std::string>* journal = nullptr;
    void Initialize() override { journal->push_back("service"); }
};

}  // namespace LevelLifecycleTestTypes

// Lets a template name this class as a component type.
ENG_REGISTER_TYPE(LevelLifecycleTestTypes::TestLevelFacade);

namespace {

using namespace OrvikCore::Game;
using Eng::LogCapture;
using Eng::LogType;
using S = OCSgnl::LevelSignals;

// A level object with its controller, injected by a container of its own under the root, and a
// journal of the level signals on its hub.
class LevelLifecycleTest : public LevelsTest::LevelManagerFixture {
protected:
    LevelLifecycleTest() : projectHub("Project"), hub("Scene") {
        levels().storyLevelsCollection = Collection(3);
        manager = &LevelManager::instance();
        // The loader is filled by hand, as no container injects it in this fixture.
        loader.projectHub = &projectHub;
        loader.currSceneName = "Nowhere";
        // Subscribed before Start, because Ready is sent during Initialize and would otherwise be
        // missed.
        Record<S::Ready>();
        Record<S::Play>();
        Record<S::Win>();
        Record<S::Finish>();
        Record<S::Fail>();
        Record<S::Next>();
        Record<S::Restart>();
        Record<S::Skip>();
        Record<S::ReachedStage>();
        projectHub.Get<OCSgnlPrj::BaseSignals::SceneLoad>()->On([this] { journal.push_back("SceneLoad"); });
    }

    template <class Sig>
    void Record() {
        // The journal uses the bare type name, so S::Ready is recorded as "Ready".
        const std::string name(Eng::TypeRegistry::SimpleName<Sig>());
        // The level is compared when the signal arrives, not now, when it is still null. A signal
        // carrying another level gets a suffix and so fails the comparison of the journal.
        hub.Get<Sig>()->On([this, name](Level* l) { journal.push_back(name + (l == level ? "" : " (other level)")); });
    }

    // Instantiates the level template (story or not), injects the level and its controller and
    // initialises the level.
    void Start(bool story = true) {
        Write("levels/Level01", std::string(R"({"objects": [{"name": "Level01", "components": [
            {"type": "Level", "fields": {"_storyLevel": )") + (story ? "true" : "false") + R"(, "_levelName": "One"}}],
            "children": [{"name": "StageA", "components": [{"type": "LevelStageMB", "fields": {"_id": "A"}}]},
                         {"name": "StageA2", "components": [{"type": "LevelStageMB", "fields": {"_id": "A"}}]},
                         {"name": "StageB", "components": [{"type": "LevelStageMB", "fields": {"_id": "B"}}]}]}]})");
        object = Eng::Instantiate(Eng::Assets::LoadTemplate("levels/Level01"));
        level = object->GetComponent<Level>();
        // The hub, the loader and the level have to be bound before the two calls below that ask
        // the container for them.
        container.Bind<OrvikSignals::SignalHub>().FromInstance(&hub);
        container.Bind<SceneLoader>().FromInstance(&loader);
        container.Bind<Level>().FromInstance(level);
        container.Inject(*level);
        controller = container.Instantiate<LevelController>();
        // Called directly, since no kernel runs for this container.
        level->Initialize();
    }
    // StageA, StageA2 (the same id as StageA) and StageB.
    LevelStageMB* Stage(int index) { return object->GetComponentsInChildren<LevelStageMB>(true)[index]; }

    int LevelNum() { return manager->levelNumSaveProperty()->value(); }
    bool PrevWin() { return manager->levelPrevPlayedIndexWin()->value(); }

    OrvikSignals::SignalHub projectHub;
    OrvikSignals::SignalHub hub;
    SceneLoader loader;
    // A child of the root container. It is declared after the hubs and the loader it points to, so
    // it is destroyed before them.
    Eng::Di::Container container{&Eng::Di::StaticContext::Container()};
    LevelManager* manager = nullptr;
    Eng::SceneObject* object = nullptr;
    Level* level = nullptr;
    LevelController* controller = nullptr;
    std::vector<std::string> journal;
};

TEST_F(LevelLifecycleTest, ReadyOnceAndTheStartLineCountsFromOne) {
    LogCapture log;
    Start();
    // Start has already initialised the level, so this call must send no second Ready and log no
    // second line.
    level->Initialize();
    EXPECT_TRUE(level->started);
    EXPECT_EQ(journal, std::vector<std::string>{"Ready"});
    // The saved number is 0 on the first level, and the line shows it plus one.
    EXPECT_EQ(log.Messages(LogType::Log), std::vector<std::string>{"[Level] Starting level: <b>1</b>"});
}

TEST_F(LevelLifecycleTest, AWinOnAStoryLevelAdvancesTheStoryOnce) {
    Start();
    // Starts from false, so the true found later must have been written by Win.
    manager->levelPrevPlayedIndexWin()->value(false);
    LogCapture log;
    level->Win();
    // Once won, the level takes neither another Win nor a Fail: no signal, no change of flags, and
    // the story number goes from 0 to 1 rather than 2.
    level->Win();
    level->Fail();
    EXPECT_TRUE(level->completed && level->won && !level->failed);
    EXPECT_EQ(journal, (std::vector<std::string>{"Ready", "Win"}));
    EXPECT_EQ(LevelNum(), 1);
    EXPECT_TRUE(PrevWin());
    ASSERT_EQ(log.Messages(LogType::Log).size(), 1u);
    // Searching from position 0 is a test for the beginning of the text. The measured times that
    // follow are not compared.
    EXPECT_EQ(log.Messages(LogType::Log)[0].rfind("Level times: Play time till Finish: ", 0), 0u);
}

TEST_F(LevelLifecycleTest, ARevivedFailCanStillBeWon) {
    Start();
    level->Fail();
    EXPECT_FALSE(PrevWin());
    // The revive signal clears both completed and failed. Without that the Win below would be
    // refused, as a second outcome is on a completed level.
    hub.Get<OCSgnl::ReviveSignals::Apply>()->Dispatch();
    EXPECT_FALSE(level->completed || level->failed);
    level->Win();
    EXPECT_EQ(journal, (std::vector<std::string>{"Ready", "Fail", "Win"}));
    EXPECT_EQ(LevelNum(), 1);
}

TEST_F(LevelLifecycleTest, AFinishedLevelCanStillFailAndCountsAsWon) {
    Start();
    level->Finish();
    level->Finish();
    // Finish does not complete the level, so Fail is still accepted and announced. The win noted
    // by Finish stands, unlike after a plain Fail, which saves false.
    level->Fail();
    EXPECT_EQ(journal, (std::vector<std::string>{"Ready", "Finish", "Fail"}));
    EXPECT_TRUE(PrevWin());
    // Finishing marks a win but does not move the story on.
    EXPECT_EQ(LevelNum(), 0);
}

TEST_F(LevelLifecycleTest, SkipAdvancesTheStoryAndReloadsTheScene) {
    Start();
    manager->levelPrevPlayedIndexWin()->value(false);
    LogCapture log;
    level->Skip();
    // The level announces Skip before the reload starts, so listeners hear of it while the scene
    // is still there.
    EXPECT_EQ(journal, (std::vector<std::string>{"Ready", "Skip", "SceneLoad"}));
    EXPECT_EQ(LevelNum(), 1);
    EXPECT_TRUE(PrevWin());
}

TEST_F(LevelLifecycleTest, RestartAndNextReloadAndKeepTheOutcome) {
    Start();
    level->Fail();
    // Restart and Next are both accepted on a failed level. Each sends its own signal and then a
    // reload, and neither touches the saved failure or the story number.
    level->Restart();
    level->Next();
    EXPECT_EQ(journal, (std::vector<std::string>{"Ready", "Fail", "Restart", "SceneLoad", "Next", "SceneLoad"}));
    EXPECT_FALSE(PrevWin());
    EXPECT_EQ(LevelNum(), 0);
}

TEST_F(LevelLifecycleTest, ALevelOutsideTheStoryWritesNoProgress) {
    Start(false);
    manager->levelPrevPlayedIndexWin()->value(false);
    // Outside the story the signals and the reload happen as usual, but the number stays 0 and the
    // flag keeps the false set above.
    level->Win();
    level->Skip();
    EXPECT_EQ(LevelNum(), 0);
    EXPECT_FALSE(PrevWin());
    EXPECT_EQ(journal, (std::vector<std::string>{"Ready", "Win", "Skip", "SceneLoad"}));
}

TEST_F(LevelLifecycleTest, ReachingTheCurrentStageAgainIsRefusedButStillAnnounced) {
    Start();
    level->ReachedStage(Stage(0));
    LogCapture log;
    // A different object with the same id "A". The ids are compared, not the pointers, so the
    // current stage stays the first one while the signal still goes out.
    level->ReachedStage(Stage(1));
    EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>{"Same stage's id."});
    EXPECT_EQ(level->currentStage(), Stage(0));
    // Sets the stage without a signal, which is why the journal holds two ReachedStage entries and
    // not three.
    level->SetStage(Stage(2));
    EXPECT_EQ(level->currentStage(), Stage(2));
    EXPECT_EQ(journal, (std::vector<std::string>{"Ready", "ReachedStage", "ReachedStage"}));
    EXPECT_EQ(level->levelName(), "One");

    Eng::Object::Destroy(Stage(2)->sceneObject());
    // The destroyed stage is gone after this frame, and the level then reports null rather than a
    // stale pointer.
    engine.Step(0.02);
    EXPECT_EQ(level->currentStage(), nullptr);
}

TEST_F(LevelLifecycleTest, LevelTimesWithoutAFinishCountTillNow) {
    Start();
    // 50 frames make 1 s, so a frame lasts 0.02 s. Play begins at 1 s and the win comes at 3 s,
    // giving a play time of 2 s and a level time of 3 s.
    frames(50);  // 1 s
    level->Play();
    frames(100);  // 2 s
    level->Win();
    // One more second after the win. With no Finish the two "till finish" times keep running, so
    // they are now about 3 s and 4 s, while the other two stopped at the win.
    frames(50);
    const float now = Eng::Time::time();
    EXPECT_NEAR(controller->time.GetPlayTime(), 2.0f, 1e-3f);
    EXPECT_NEAR(controller->time.GetLevelTime(), 3.0f, 1e-3f);
    EXPECT_NEAR(controller->time.GetPlayTimeTillFinish(), now - controller->time.playTimestamp, 1e-4f);
    EXPECT_NEAR(controller->time.GetLevelTimeTillFinish(), now - controller->time.initializeTimestamp, 1e-4f);
}

// The installer binds the facade under both its classes and initialises Level after the
// services of the default order, when its scene context runs.
TEST_F(LevelLifecycleTest, TheLevelInstallerBindsTheFacadeTwiceAndInitialisesTheLevelLast) {
    using LevelLifecycleTestTypes::EarlyService;
    using LevelLifecycleTestTypes::TestLevelFacade;
    Write("levels/Installed", R"({"objects": [{"name": "Installed", "components": [
        {"type": "Level"}, {"type": "TestLevelFacade"}, {"type": "LevelInstaller"}]}]})");
    Eng::SceneObject* contextObject = Eng::SceneObject::Create("SceneContext");
    auto* context = contextObject->AddComponent<Eng::Di::SceneContext>();
    // Placed under the context's object, so the level's components belong to that context.
    Eng::SceneObject* instance =
        Eng::Instantiate(Eng::Assets::LoadTemplate("levels/Installed"), contextObject->transform());
    std::vector<std::string> order;
    hub.Get<S::Ready>()->On([&](Level*) { order.push_back("level"); });

    struct SceneBindings : Eng::Di::Installer {
        // Both pointers must be set before the context runs, because InstallBindings binds them as
        // they are.
        OrvikSignals::SignalHub* hub;
        SceneLoader* loader;
        void InstallBindings() override {
            Container().Bind<OrvikSignals::SignalHub>().FromInstance(hub);
            Container().Bind<SceneLoader>().FromInstance(loader);
            // Bound under its interfaces too, so that the kernel finds it as something to
            // initialise.
            Container().BindInterfacesAndSelfTo<EarlyService>().AsSingle();
        }
    };
    auto bindings = std::make_shared<SceneBindings>();
    bindings->hub = &hub;
    bindings->loader = &loader;
    context->AddInstaller(bindings);
    // Passed the installer component from the template, after the bindings it relies on for the
    // hub and the loader.
    context->AddInstaller(*instance->GetComponent<LevelInstaller>());
    context->Run();
    // Has to come between Run and the first frame: the service exists by now but has not been
    // initialised, and its Initialize writes through this pointer.
    context->GetContainer()->Resolve<EarlyService>()->journal = &order;

    auto* facade = instance->GetComponent<TestLevelFacade>();
    Eng::Di::Container& c = *context->GetContainer();
    // Asking for the base class or for the concrete one must give the same component, not a second
    // facade.
    EXPECT_EQ(c.Resolve<OCLevelFacade>(), facade);
    EXPECT_EQ(c.Resolve<TestLevelFacade>(), facade);
    EXPECT_EQ(c.Resolve<Level>(), instance->GetComponent<Level>());
    EXPECT_NE(c.Resolve<LevelController>(), nullptr);
    EXPECT_TRUE(order.empty());  // the kernel starts at the next frame
    engine.Step(0.02);
    // The service is bound at the default order and still comes first, so the installer must have
    // given Level a later place.
    EXPECT_EQ(order, (std::vector<std::string>{"service", "level"}));
}

}  // namespace
