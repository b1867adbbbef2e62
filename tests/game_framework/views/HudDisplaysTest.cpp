/*
 * Builds a HUD from JSON scene data and checks the texts and the slider value its displays show.
 * Show stores the saved level, starts the level manager's scene, instantiates the level, binds it
 * and its facade, and only then instantiates and injects the HUD, so the bindings exist when the
 * displays need them. The tests put the settings and the story collection in place before they
 * call Show. The progress bar is fed separately, by a presenter that links a progress model to the
 * display.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/data/Instantiate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "game_framework/levels/Level.h"
#include "game_framework/presenters/LevelProgressPresenter.h"
#include "game_framework/views/hud/LevelDisplay.h"
#include "game_framework/views/hud/LevelNameDisplay.h"
#include "game_framework/views/hud/LevelProgressDisplay.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/game_framework/levels/LevelsTestSupport.h"

using namespace OrvikCore::Game;

namespace {

// Three levels to a season.
class SeasonsCollection : public SimpleStoryLevelsCollection {
public:
    using SimpleStoryLevelsCollection::SimpleStoryLevelsCollection;
    // Both results count from 0 and the display adds 1: level index 7 is season 7 / 3 = 2 and
    // level 7 % 3 = 1, shown as 3-2.
    int GetSeasonIndex(int levelIndex) const override { return levelIndex / 3; }
    int GetLevelIndexInSeason(int levelIndex) const override { return levelIndex % 3; }
};

class TestLevelFacade : public OCLevelFacade {};

// The HUD as the scene data writes it, injected by the scene's container.
class HudDisplaysTest : public LevelsTest::LevelManagerFixture {
protected:
    // References in the data start at the root name, as in Hud/Level, while the paths given to
    // Text start below the root.
    HudDisplaysTest() {
        Write("ui/Hud", R"({"objects": [{"name": "Hud", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
            "children": [
              {"name": "Level", "components": [{"type": "RectTransform"}, {"type": "Text"},
                {"type": "LevelDisplay", "fields": {"_prefix": "Level", "_prefixBonusLevel": "Bonus", "_txtLevel": {"ref": "Hud/Level"}}}]},
              {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"},
                {"type": "LevelNameDisplay", "fields": {"_txtLevelName": {"ref": "Hud/Name"}, "_upperCase": true}}]},
              {"name": "Progress", "components": [{"type": "RectTransform"}, {"type": "Slider"},
                {"type": "LevelProgressDisplay", "fields": {"_slider": {"ref": "Hud/Progress"}}}]}
            ]}]})");
        Write("levels/Current", R"({"objects": [{"name": "Current", "components": [
            {"type": "Level", "fields": {"_levelName": "Café à la carte"}}]}]})");
        container.Bind<OrvikSignals::SignalHub>().FromInstance(&hub);
    }

    // The level manager has started the scene of the saved level; the level and the HUD follow.
    Eng::SceneObject* Show(int savedLevel) {
        Eng::LogCapture quiet;  // neither the settings asset nor the story's level templates are written
        LevelManager& manager = LevelManager::instance();
        manager.levelNumSaveProperty()->value(savedLevel);
        manager.StartScene(nullptr);
        level = Eng::Instantiate(Eng::Assets::LoadTemplate("levels/Current"));
        container.Bind<Level>().FromInstance(level->GetComponent<Level>());
        container.Bind<OCLevelFacade>().FromInstance(static_cast<OCLevelFacade*>(level->AddComponent<TestLevelFacade>()));
        hud = Eng::Instantiate(Eng::Assets::LoadTemplate("ui/Hud"));
        container.InjectSceneObject(*hud);
        return hud;
    }
    std::string Text(const char* path) { return DataTest::ObjectAt(*hud, path)->GetComponent<Eng::Text>()->text; }

    // Declared before the container that is given its address, so the hub is constructed first and
    // destroyed after it.
    OrvikSignals::SignalHub hub{"Scene"};
    Eng::Di::Container container{&Eng::Di::StaticContext::Container()};
    Eng::SceneObject* level = nullptr;
    Eng::SceneObject* hud = nullptr;
};

struct LevelNumberCase {
    const char* name;
    bool seasons, totalWithSeasons, seasonCollection;
    int savedLevel;
    const char* text;
};

class LevelNumberText : public HudDisplaysTest, public ::testing::WithParamInterface<LevelNumberCase> {};

TEST_P(LevelNumberText, FollowsTheSeasonSettings) {
    const LevelNumberCase& c = GetParam();
    levels().enableSeasons.SetRuntimeValue(c.seasons);
    levels().useTotalLevelNumWithSeasons.SetRuntimeValue(c.totalWithSeasons);
    if (c.seasonCollection) {
        levels().storyLevelsCollection = std::make_shared<SeasonsCollection>(Collection(12)->levelsRef());
    } else {
        levels().storyLevelsCollection = Collection(12);
    }
    // No frame runs between Show and the check, so the level number has to be written while the
    // HUD is instantiated and injected.
    Show(c.savedLevel);
    EXPECT_EQ(Text("Level"), c.text);
}

// In these cases a season collection gives the season form unless both switches are on. Index 11
// with both on gives the running number 11 + 1 = 12, whereas index 2 with seasons off gives 2 / 3
// + 1 = 1 and 2 % 3 + 1 = 3, so 1-3.
INSTANTIATE_TEST_SUITE_P(Hud, LevelNumberText,
                         ::testing::Values(LevelNumberCase{"TotalNumberWithSeasons", true, true, true, 11, "Level 12"},
                                           LevelNumberCase{"SeasonAndLevelWithinIt", false, true, true, 2, "Level 1-3"},
                                           LevelNumberCase{"SeasonsNumberedBySeason", true, false, true, 7, "Level 3-2"},
                                           LevelNumberCase{"AStoryWithoutSeasons", false, false, false, 2, "Level 3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudDisplaysTest, TheLevelNameShowsUpperCasedOnceTheHudStarts) {
    levels().storyLevelsCollection = Collection(3);
    Show(0);
    // Empty until the first frame: unlike the level number, the name is written only when the
    // display starts.
    EXPECT_EQ(Text("Name"), "");
    frames(1);
    // The accented letters must change too, so an ASCII-only conversion would not pass.
    EXPECT_EQ(Text("Name"), "CAFÉ À LA CARTE");
}

TEST_F(HudDisplaysTest, TheProgressBarFollowsTheModelWhileItLasts) {
    levels().storyLevelsCollection = Collection(3);
    Show(0);
    auto* display = DataTest::ObjectAt(*hud, "Progress")->GetComponent<LevelProgressDisplay>();
    auto* slider = DataTest::ObjectAt(*hud, "Progress")->GetComponent<Eng::Slider>();
    LevelProgressModel model;
    // Set before the presenter exists, so the first check proves that the presenter passes on the
    // current value and does not wait for a change.
    model.SetProgress(0.25f);
    container.Bind<LevelProgressModel>().FromInstance(&model);
    container.Bind<LevelProgressDisplay>().FromInstance(display);
    container.Instantiate<LevelProgressPresenter>();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    model.SetProgress(0.75f);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);

    Eng::Object::DestroyImmediate(DataTest::ObjectAt(*hud, "Progress"));
    // The change comes before the count is read, so a subscription that is dropped only while
    // notifying passes as well.
    model.SetProgress(0.5f);
    EXPECT_EQ(model.onChange.count(), 0) << "the subscription ended with the bar";
}

}  // namespace
