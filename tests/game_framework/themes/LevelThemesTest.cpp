/*
 * Tests how a level's theme is chosen, copied, applied and disposed, and how themes load from
 * asset files. The fixture puts the level number, the level object and a recording applier in a
 * container; Start then saves a number, injects a new LevelThemeController and initialises it.
 * Themes write their calls to a shared journal, so a test can check both which theme ran and in
 * what order.
 */
#include "game_framework/themes/LevelThemes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/facades/OCLevelFacade.h"
#include "tests/game_framework/saves/SaveTestSupport.h"
#include "tests/support/TestSupport.h"

using namespace OrvikCore::Game;

namespace {

// Shared by all themes, whether originals or copies, and by all tests in the file, so the fixture
// empties it before each test.
std::vector<std::string> journal;

// Tells themes apart by their tint and keeps the injected hub visible, so a test can see which
// object was injected.
class TintTheme : public OCTheme {
public:
    std::string tint;
    OrvikSignals::SignalHub* hub = nullptr;
    void ApplyInternal() override { journal.push_back("apply " + tint); }
    void ApplyRenderSettings() override { journal.push_back("render " + tint); }
    void Dispose() override { journal.push_back("dispose " + tint); }
    // The visited field is what asset files fill in, and the tint is expected to survive Copy as
    // well.
    void Fields(Eng::FieldVisitor& v) override { v.Field("tint", tint); }

protected:
    void Inject(Eng::Di::Injector& in) override { in(hub); }
};
// Makes the kind known by name, as the "type" entry in a theme asset requires.
OC_REGISTER_THEME(TintTheme);

std::shared_ptr<OCTheme> Tint(std::string name) {
    auto t = std::make_shared<TintTheme>();
    t->tint = std::move(name);
    return t;
}

struct Facade : OCLevelFacade {};

// Keeps the whole history of indexes, so a test can check that it was called once, or not at all.
struct Applier : ILevelThemeApplier {
    std::vector<int> indexes;
    void Apply(int index) override { indexes.push_back(index); }
};

// The controller is declared last and so destroyed first, while the container, settings and
// applier it was set up with still exist.
class LevelThemesTest : public SaveTest::StoreFixture {
protected:
    LevelThemesTest() {
        journal.clear();
        container.Bind<OrvikSignals::SignalHub>().FromInstance(hub.get());
        container.Bind<LevelNumSaveProperty>().FromInstance(&levelNum);
        container.Bind<ILevelThemeApplier>().FromInstance(&applier);
        level = Eng::SceneObject::Create("Level");
        container.Bind<OCLevelFacade>().FromInstance(static_cast<OCLevelFacade*>(level->AddComponent<Facade>()));
        for (const char* name : {"T0", "T1", "T2", "T3"}) settings.themes.push_back(Tint(name));
    }
    // Saves the number before creating the controller, which reads it when initialised. A test
    // that changes the settings or the level object must do so before calling this. A second call
    // replaces the earlier controller.
    LevelThemeController& Start(int levelNumber) {
        levelNum.value(levelNumber);
        controller = std::make_unique<LevelThemeController>(settings);
        container.Inject(*controller);
        controller->Initialize();
        return *controller;
    }
    // Gives null when there is no theme; otherwise it relies on the themes of these tests all
    // being TintTheme.
    const TintTheme* Applied() const { return static_cast<const TintTheme*>(controller->theme().get()); }

    Eng::Engine engine;
    std::shared_ptr<OrvikSignals::SignalHub> hub = std::make_shared<OrvikSignals::SignalHub>("Scene");
    LevelNumSaveProperty levelNum{store};
    Applier applier;
    Eng::Di::Container container;
    Eng::SceneObject* level = nullptr;
    GameCoreSettings::Themes settings;
    std::unique_ptr<LevelThemeController> controller;
};

// The cases fit the level divided by 3, rounded down, then taken modulo the four themes: 5 gives
// 1, 11 gives 3, and 12 gives 4, which wraps to 0.
TEST_F(LevelThemesTest, TheThemeChangesEveryStepLevelsRoundTheList) {
    const struct {
        int level;
        int index;
    } cases[] = {{0, 0}, {2, 0}, {3, 1}, {5, 1}, {11, 3}, {12, 0}, {13, 0}};
    for (auto [levelNumber, index] : cases) {
        Start(levelNumber);
        EXPECT_EQ(Applied()->tint, "T" + std::to_string(index)) << levelNumber;
        EXPECT_EQ(applier.indexes.back(), index);
    }
}

// Level 4 falls on theme 1. Injection and disposal must touch the copy only, as the settings'
// theme is used again by later levels.
TEST_F(LevelThemesTest, AppliesAnInjectedCopyAndDisposesTheCopy) {
    Start(4);
    ASSERT_NE(Applied(), nullptr);
    EXPECT_NE(controller->theme(), settings.themes[1]) << "a copy, not the settings' theme";
    EXPECT_EQ(Applied()->hub, hub.get());
    // The original's hub is still null, which shows that the copy was made before injection.
    EXPECT_EQ(static_cast<TintTheme&>(*settings.themes[1]).hub, nullptr);
    controller->Dispose();
    EXPECT_EQ(journal, (std::vector<std::string>{"apply T1", "render T1", "dispose T1"}));
}

// Level 7 computes index 2. The level's own theme replaces the theme object, but appliers still
// receive 2.
TEST_F(LevelThemesTest, ALevelsOwnThemeWinsAndTheAppliersStillGetTheComputedIndex) {
    level->AddComponent<LevelTheme>()->theme = Tint("Own");
    Start(7);
    EXPECT_EQ(Applied()->tint, "Own");
    EXPECT_EQ(applier.indexes, (std::vector<int>{2}));
}

// With no themes there is no valid index either, so the appliers must not be called.
TEST_F(LevelThemesTest, AnEmptyListWithoutALevelThemeAppliesNothingAndSaysSo) {
    settings.themes.clear();
    Eng::LogCapture log;
    Start(5);
    EXPECT_EQ(controller->theme(), nullptr);
    EXPECT_TRUE(applier.indexes.empty());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.Messages(Eng::LogType::Error), (std::vector<std::string>{LevelThemeController::kNoTheme}));
}

// A minimal asset holding a list of themes, to test loading them through a reference.
struct ThemeList {
    std::vector<std::shared_ptr<OCTheme>> themes;
    void Fields(Eng::FieldVisitor& v) { v.Field("themes", themes); }
};

TEST_F(LevelThemesTest, ThemeAssetsNameTheirKind) {
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Themes");
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // anything is loaded.
    std::ofstream(dir.path() / "Themes" / "Night.json") << R"({"type": "TintTheme", "tint": "navy"})";
    std::ofstream(dir.path() / "Themes" / "Odd.json") << R"({"type": "NoSuchTheme"})";
    std::ofstream(dir.path() / "List.json") << R"({"themes": [{"asset": "Themes/Night"}, null]})";
    std::ofstream(dir.path() / "Bad.json") << R"({"themes": [{"asset": "Themes/Odd"}]})";
    Eng::Assets::SetRoot(dir.path());
    auto list = Eng::Assets::Load<ThemeList>("List");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->themes.size(), 2u);
    auto* night = dynamic_cast<TintTheme*>(list->themes[0].get());
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(night->tint, "navy");
    EXPECT_EQ(list->themes[1], nullptr);
    auto copy = night->Copy();
    EXPECT_EQ(static_cast<TintTheme&>(*copy).tint, "navy");
    // Started after the good list was loaded, so only the messages of the bad one are compared.
    Eng::LogCapture log;
    auto bad = Eng::Assets::Load<ThemeList>("Bad");
    ASSERT_NE(bad, nullptr);
    // An unknown kind leaves a null entry in place, so the list keeps its length and positions.
    EXPECT_EQ(bad->themes, (std::vector<std::shared_ptr<OCTheme>>{nullptr}));
    EXPECT_EQ(log.Messages(Eng::LogType::Error), (std::vector<std::string>{"Unknown theme kind \"NoSuchTheme\""}));
}

}  // namespace
