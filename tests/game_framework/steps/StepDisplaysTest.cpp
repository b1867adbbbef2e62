/*
 * Tests how step marks are built, how a selector follows the current step, and where the step
 * numbers come from. A StepModel holds a step and a total; a display receives it through
 * Construct, and only then does a builder copy the sample mark once per step and set the state of
 * the copies. The earlier tests supply that model by hand, while the later ones let
 * SeasonsController work it out from the saved level number and a collection with seasons. The
 * last scene test joins the controller, the presenters and both displays through a dependency
 * container.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Context.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "game_framework/facades/OCLevelFacade.h"
#include "game_framework/levels/Level.h"
#include "game_framework/steps/LevelStepDisplayPresenter.h"
#include "game_framework/steps/SeasonProgressDisplayWithSelector.h"
#include "game_framework/steps/SeasonsController.h"
#include "game_framework/steps/SeasonsPresenter.h"
#include "game_framework/steps/SimpleStepView.h"
#include "game_framework/steps/StepProgressDisplayBuilder.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/game_framework/levels/LevelsTestSupport.h"

using namespace OrvikCore::Game;

namespace StepsTest {

// A mark that writes down how it was last set.
class RecordingStepView : public StepView {
public:
    // The starting word appears in no expected list, so a mark that the builder never set makes a
    // comparison fail.
    std::string state = "unset";
    bool connected = false;
    void SetNotSelected(bool) override { state = "not selected"; }
    void SetSelected(bool) override { state = "selected"; }
    void SetPassed(bool) override { state = "passed"; }
    // Kept apart from the state word because the builder sets both on the same mark, and one must
    // not overwrite the other.
    void SetConnectedToNext(bool value) override { connected = value; }
};

// Sits beside the display component in the template and counts validations, which lets a test tell
// one validation per build from one per display.
class RecordingModule : public StepProgressDisplayModule {
public:
    int validations = 0;
    void Validate() override { ++validations; }
};

// Adds nothing to its base; it exists so that the level templates below can name a facade type in
// their JSON.
class StepsLevelFacade : public OCLevelFacade {};

// The templates find component types by these registered names, so each must match the "type"
// strings in the JSON.
ENG_REGISTER_TYPE(RecordingStepView);
ENG_REGISTER_TYPE(RecordingModule);
ENG_REGISTER_TYPE(StepsLevelFacade);

// Six story levels: season A holds the first three, season B the next two; the sixth says it is
// of season B, which does not list it.
class SeasonsCollection : public SimpleStoryLevelsCollection, public StoryLevelsCollectionWithSeasons {
public:
    explicit SeasonsCollection(std::vector<Eng::AssetRef> all) : SimpleStoryLevelsCollection(std::move(all)) {}
    // The qualified call reaches the base's list; without the qualifier the method would call
    // itself without end.
    const std::vector<Eng::AssetRef>& levelsRef() const override { return SimpleStoryLevelsCollection::levelsRef(); }
    const std::vector<Eng::AssetRef>& GetLoopableLevelsRef() const override { return levelsRef(); }
    std::vector<Eng::AssetRef> GetLevelRefsBySeason(const std::string& season) const override {
        const auto& all = levelsRef();
        // Takes positions 0 to 2 for "A" and 3 to 4 for any other name, so the list must hold at
        // least five levels. Position 5 is in neither slice.
        return season == "A" ? std::vector<Eng::AssetRef>(all.begin(), all.begin() + 3)
                             : std::vector<Eng::AssetRef>(all.begin() + 3, all.begin() + 5);
    }
    // Goes by position alone, so index 5 gets "B" although the slice for B ends at 4. That
    // mismatch is what yields a step of -1 in the season model test.
    std::string GetSeasonForLevelIndex(int levelIndex) const override { return levelIndex < 3 ? "A" : "B"; }
};

// References are paths from the root object. The sample mark has a parent of its own, "Marks", so
// its children can be counted without the selector, which starts as a child of the root.
constexpr const char* kDisplay = R"({"objects": [{"name": "Seasons",
  "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [600, 100]}},
    {"type": "SeasonProgressDisplayWithSelector",
     "fields": {"_stepViewSample": {"ref": "Seasons/Marks/Mark"}, "_imgSelector": {"ref": "Seasons/Selector"}}},
    {"type": "RecordingModule"}],
  "children": [
    {"name": "Marks", "components": [{"type": "RectTransform"}], "children": [
      {"name": "Mark", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [60, 60]}}, {"type": "RecordingStepView"}]}]},
    {"name": "Selector", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})";

// The two images stand for two separate states; with neither shown, the mark reads as not
// selected.
constexpr const char* kSimpleMark = R"({"objects": [
  {"name": "Simple", "components": [{"type": "RectTransform"},
    {"type": "SimpleStepView", "fields": {"_imgSelected": {"ref": "Simple/Selected"}, "_imgPassed": {"ref": "Simple/Passed"}}}],
   "children": [{"name": "Selected", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                {"name": "Passed", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})";

// Has the same shape as the template above, but its images are opposites: one of the two is
// expected to show in each state.
constexpr const char* kOnOffMark = R"({"objects": [
  {"name": "OnOff", "components": [{"type": "RectTransform"},
    {"type": "SimpleOnOffStepView", "fields": {"_imgOn": {"ref": "OnOff/On"}, "_imgOff": {"ref": "OnOff/Off"}}}],
   "children": [{"name": "On", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                {"name": "Off", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})";

// Writes the three templates before a test body runs and gives the tests short ways to read a
// display's marks and selector.
class StepDisplaysTest : public LevelsTest::LevelManagerFixture {
protected:
    StepDisplaysTest() {
        Write("ui/Seasons", kDisplay);
        Write("ui/Simple", kSimpleMark);
        Write("ui/OnOff", kOnOffMark);
    }
    // Drops the loaded assets after each test, so templates loaded by one test do not carry over
    // to the next.
    ~StepDisplaysTest() override { Eng::Assets::UnloadAll(); }

    // Instantiates a new display on each call, so cases in a loop do not share marks or a model.
    SeasonProgressDisplayWithSelector* MakeDisplay() {
        Eng::SceneObject* o = Eng::Instantiate(Eng::Assets::LoadTemplate("ui/Seasons"));
        return o->GetComponent<SeasonProgressDisplayWithSelector>();
    }
    // Turns the marks, in list order, into one word each, with " >" added for a connected mark and
    // " hidden" for an inactive one. A connected, passed, visible mark reads "passed >". Since no
    // expected list contains "hidden", a copy left inactive like its sample would fail the
    // comparison. The cast is unchecked and relies on the sample mark being a RecordingStepView.
    static std::vector<std::string> States(const StepProgressDisplay& display) {
        std::vector<std::string> states;
        for (const auto& view : display.stepViews) {
            auto* mark = static_cast<RecordingStepView*>(view.Get());
            states.push_back(mark->state + (mark->connected ? " >" : "") +
                             (mark->sceneObject()->activeSelf() ? "" : " hidden"));
        }
        return states;
    }
    // Reached through the sample, which stays under this parent and counts as one of its children.
    static Eng::Transform* Marks(StepProgressDisplay& display) { return display.stepViewSample()->transform()->parent(); }
    static Eng::Image* Selector(StepProgressDisplay& display) {
        return DataTest::ComponentAt<Eng::Image>(*display.sceneObject(), "Selector");
    }

    StepProgressDisplayBuilder<SeasonsProgressDisplay> builder;
};

// Marks below the step are passed, the one equal to it is selected and later ones are not
// selected; connection depends only on whether another mark follows.
TEST_F(StepDisplaysTest, MarksBeforeTheStepArePassedTheStepSelectedAndAllButTheLastConnected) {
    struct Case {
        int step, total;
        std::vector<std::string> states;
    };
    // For step 2 of 5, marks 0 and 1 are passed, 2 is selected, 3 and 4 are not, and mark 4 has
    // nothing to connect to. A step equal to the total, 3 of 3, leaves every mark passed and none
    // selected, while a total of 0 gives no marks at all.
    const Case cases[] = {
        {2, 5, {"passed >", "passed >", "selected >", "not selected >", "not selected"}},
        // A current level missing from its season's list.
        {-1, 3, {"not selected >", "not selected >", "not selected"}},
        {3, 3, {"passed >", "passed >", "passed"}},
        {0, 1, {"selected"}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " of " + std::to_string(c.total));
        SeasonProgressDisplayWithSelector* display = MakeDisplay();
        display->Construct(std::make_shared<StepModel>(c.step, c.total));
        // Checked before Build: Construct alone must already hide the sample, or it would show as
        // an extra mark.
        EXPECT_FALSE(display->stepViewSample()->sceneObject()->activeSelf());
        builder.Build(*display);
        EXPECT_EQ(States(*display), c.states);
        // The copies must sit beside the sample, under the same parent.
        for (const auto& view : display->stepViews) EXPECT_EQ(view->transform()->parent(), Marks(*display));
    }
}

TEST_F(StepDisplaysTest, ARebuildReplacesTheMarksAndValidatesTheModulesEachTime) {
    SeasonProgressDisplayWithSelector* display = MakeDisplay();
    auto model = std::make_shared<StepModel>(1, 4);
    display->Construct(model);
    builder.Build(*display);
    // Two builds run within one frame, so the marks of the first are still waiting to be destroyed
    // when the second makes its own.
    builder.Build(*display);
    frames(1);                                    // the earlier marks go at the end of the frame
    EXPECT_EQ(Marks(*display)->childCount(), 5);  // the sample and four marks
    // The list holds the new marks alone and never the sample, hence 4 here against 5 children
    // above.
    EXPECT_EQ(display->stepViews.size(), 4u);

    // The same model object is changed in place; the display is not constructed again, so Build
    // has to read the current total.
    model->total.SetValue(2);
    builder.Build(*display);
    frames(1);
    EXPECT_EQ(Marks(*display)->childCount(), 3);
    EXPECT_EQ(States(*display), (std::vector<std::string>{"passed >", "selected"}));
    // One validation for each of the three builds, including the two that shared a frame.
    EXPECT_EQ(display->GetComponent<RecordingModule>()->validations, 3);
}

// Given its model before the builder has made any mark, the selector waits for the marks.
TEST_F(StepDisplaysTest, TheSelectorFollowsTheStepOnceItsMarksExistAndOutlivesARebuild) {
    SeasonProgressDisplayWithSelector* display = MakeDisplay();
    Eng::Image* selector = Selector(*display);
    auto model = std::make_shared<StepModel>(1, 3);
    display->Construct(model);
    // With no marks to stand on, the selector hides instead of failing on an empty list.
    EXPECT_FALSE(selector->sceneObject()->activeSelf());

    builder.Build(*display);
    EXPECT_TRUE(selector->sceneObject()->activeSelf());
    EXPECT_EQ(selector->transform()->parent(), display->stepViews[1]->transform());
    // The position is relative to the mark that is now its parent, so zero puts the selector right
    // on it.
    EXPECT_EQ(selector->transform()->localPosition(), Eng::Vector3::zero);

    // No build follows this change: the selector reacts to the step value itself and moves from
    // mark 1 to mark 2.
    model->step.SetValue(2);
    EXPECT_EQ(selector->transform()->parent(), display->stepViews[2]->transform());

    // At this point the selector is a child of a mark that the rebuild replaces. It has to move to
    // the new mark 2 before the old one goes at the end of the frame, or it would be lost with its
    // parent; the frame is run so that the checks come after that removal.
    builder.Build(*display);
    frames(1);
    Eng::Ref<Eng::Image> alive(selector);
    ASSERT_TRUE(alive);
    EXPECT_EQ(selector->transform()->parent(), display->stepViews[2]->transform());

    // Three marks have indexes 0 to 2, so step 3 has no mark to hold the selector.
    model->step.SetValue(3);  // past the last mark
    EXPECT_FALSE(selector->sceneObject()->activeSelf());
}

// Runs both kinds of mark through the same three states using only the StepView interface. The
// objects are reused from case to case, so each setter must also switch off what the previous one
// had shown.
TEST_F(StepDisplaysTest, SimpleMarksShowOneImagePerState) {
    Eng::SceneObject* simpleObject = Eng::Instantiate(Eng::Assets::LoadTemplate("ui/Simple"));
    Eng::SceneObject* onOffObject = Eng::Instantiate(Eng::Assets::LoadTemplate("ui/OnOff"));
    StepView* simple = simpleObject->GetComponent<StepView>();
    StepView* onOff = onOffObject->GetComponent<StepView>();
    auto shown = [](Eng::SceneObject* o, const char* child) { return DataTest::ObjectAt(*o, child)->activeSelf(); };
    // The last three flags are the expected visibility of Selected, Passed and On; Off is checked
    // as the opposite of On. For the on/off mark, selected looks the same as not selected, and
    // only passed turns it on.
    struct Case {
        const char* name;
        std::function<void(StepView&)> set;
        bool selected, passed, on;
    };
    const Case cases[] = {
        {"not selected", [](StepView& v) { v.SetNotSelected(true); }, false, false, false},
        {"selected", [](StepView& v) { v.SetSelected(true); }, true, false, false},
        {"passed", [](StepView& v) { v.SetPassed(false); }, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(*simple);
        c.set(*onOff);
        EXPECT_EQ(shown(simpleObject, "Selected"), c.selected);
        EXPECT_EQ(shown(simpleObject, "Passed"), c.passed);
        EXPECT_EQ(shown(onOffObject, "On"), c.on);
        EXPECT_EQ(shown(onOffObject, "Off"), !c.on);
    }
}

// The step is the level's position within its season's list and the total is that list's length.
// Level 4 belongs to B, which lists levels 3 and 4, so it is step 1 of 2; level 5 also claims B
// but is not listed, giving -1 of 2.
TEST_F(StepDisplaysTest, TheSeasonModelIsTheCurrentLevelsPlaceInItsSeason) {
    Eng::LogCapture quiet;
    struct Case {
        int levelNum, step, total;
    };
    std::vector<Eng::AssetRef> all;
    for (int i = 0; i < 6; ++i) all.emplace_back("levels/L" + std::to_string(i));
    levels().storyLevelsCollection = std::make_shared<SeasonsCollection>(all);
    LevelManager& manager = LevelManager::instance();
    for (const Case& c : {Case{1, 1, 3}, Case{2, 2, 3}, Case{4, 1, 2}, Case{5, -1, 2}}) {
        SCOPED_TRACE(c.levelNum);
        // The number is saved before StartScene, and the controller is initialised after it, so
        // each case sees its own current level.
        manager.levelNumSaveProperty()->value(c.levelNum);
        manager.StartScene(nullptr);
        SeasonsController seasons;
        seasons.levelManager = &manager;
        seasons.Initialize();
        ASSERT_NE(seasons.stepModel(), nullptr);
        EXPECT_EQ(seasons.stepModel()->step.Value(), c.step);
        EXPECT_EQ(seasons.stepModel()->total.Value(), c.total);
    }
}

// A plain collection has no seasons to ask about, so initialising must leave the model null and
// log one error.
TEST_F(StepDisplaysTest, ACollectionWithoutSeasonsIsLoggedAndMakesNoModel) {
    levels().storyLevelsCollection = Collection(3);
    SeasonsController seasons;
    seasons.levelManager = &LevelManager::instance();
    // Capture starts just before Initialize, which keeps earlier messages out of the exact
    // comparison below.
    Eng::LogCapture log;
    seasons.Initialize();
    EXPECT_EQ(seasons.stepModel(), nullptr);
    EXPECT_EQ(log.Messages(Eng::LogType::Error),
              std::vector<std::string>{"Use LevelsCollectionWithSeasons or disable seasons feature."});
}

// Hands the container to a function chosen by the test, so the bindings can use the test's local
// objects. The function must be set before the installer runs, since an empty std::function throws
// when called.
class Bindings : public Eng::Di::MonoInstaller {
public:
    std::function<void(Eng::Di::Container&)> bind;
    void InstallBindings() override { bind(Container()); }
};

// The scene start-up: the seasons controller, then its presenter, over a season display that
// starts hidden, and a level step display given the level's own model.
TEST_F(StepDisplaysTest, ThePresentersShowTheSeasonOfAStoryLevelAndTheLevelsOwnSteps) {
    Eng::LogCapture quiet;
    std::vector<Eng::AssetRef> all;
    for (int i = 0; i < 6; ++i) all.emplace_back("levels/L" + std::to_string(i));
    levels().storyLevelsCollection = std::make_shared<SeasonsCollection>(all);
    Write("levels/Story",
          R"({"objects": [{"name": "Level", "components": [{"type": "StepsLevelFacade"}, {"type": "Level"}]}]})");
    Write("levels/Bonus", R"({"objects": [{"name": "Level", "components": [{"type": "StepsLevelFacade"},
        {"type": "Level", "fields": {"_storyLevel": false}}]}]})");
    struct Case {
        const char* level;
        bool seasonShown;
    };
    for (const Case& c : {Case{"levels/Story", true}, Case{"levels/Bonus", false}}) {
        SCOPED_TRACE(c.level);
        LevelManager::instance().levelNumSaveProperty()->value(4);
        LevelManager::instance().StartScene(nullptr);
        Eng::Scene* scene = engine.CreateScene("Game");
        engine.SetActiveScene(scene);
        SeasonProgressDisplayWithSelector* seasonDisplay = MakeDisplay();
        // Hidden first, so that finding it active later proves that the start-up showed it.
        seasonDisplay->sceneObject()->SetActive(false);
        Eng::SceneObject* levelObject = Eng::Instantiate(Eng::Assets::LoadTemplate(c.level));
        auto* levelDisplay = Eng::SceneObject::Create("LevelSteps", *scene)->AddComponent<LevelStepDisplay>();
        // Created dormant so that the context and the installer can be added, and bind assigned,
        // before Wake and Run start anything.
        Eng::SceneObject* root = Eng::SceneObject::CreateDormant("SceneContext", nullptr, scene);
        auto* context = root->AddComponent<Eng::Di::SceneContext>();
        // The function captures locals of this loop pass by reference, so it must not run after
        // the pass ends; the scene that owns it is unloaded below.
        root->AddComponent<Bindings>()->bind = [&](Eng::Di::Container& sc) {
            sc.Bind<OrvikSignals::SignalHub>().AsSingle().WithArguments(std::string("Scene"));
            sc.Bind<OCLevelFacade>().FromInstance(levelObject->GetComponent<OCLevelFacade>());
            sc.Bind<SeasonsProgressDisplay>().FromInstance(seasonDisplay);
            sc.Bind<LevelStepDisplay>().FromInstance(levelDisplay);
            sc.Bind<StepProgressDisplayBuilder<SeasonsProgressDisplay>>().AsSingle();
            // Nothing in the test asks the container for these three, so they are marked to be
            // created without a request.
            sc.BindInterfacesAndSelfTo<SeasonsController>().AsSingle().NonLazy();
            sc.BindInterfacesAndSelfTo<SeasonsPresenter>().AsSingle().NonLazy();
            sc.BindInterfacesAndSelfTo<LevelStepDisplayPresenter>().AsSingle().NonLazy();
        };
        root->Wake();
        context->Run();
        frames(1);  // the context's start-up initialises the three

        EXPECT_EQ(seasonDisplay->sceneObject()->activeSelf(), c.seasonShown);
        if (c.seasonShown) {
            EXPECT_EQ(States(*seasonDisplay), (std::vector<std::string>{"passed >", "selected"}));
        }
        // Marks exist exactly when the season is shown: for the bonus level the list must stay
        // empty, not merely be hidden.
        EXPECT_TRUE(seasonDisplay->stepViews.empty() != c.seasonShown);
        // Compares the models themselves, not their numbers: the display must share the level's
        // model to see later changes.
        EXPECT_EQ(levelDisplay->stepModel(), levelObject->GetComponent<Level>()->stepModel());

        // Another scene is made active before this one is unloaded, and a frame then passes, so
        // the next case starts without this one's objects.
        engine.SetActiveScene(engine.GetSceneAt(0));
        engine.UnloadScene(scene);
        frames(1);
    }
}

}  // namespace StepsTest
