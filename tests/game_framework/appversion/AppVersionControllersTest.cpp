/*
 * Plays whole application starts against a save file and checks how an update is recognised,
 * backed up and followed by a reset of the level. Start builds three controllers in a fixed order:
 * the first compares the stored version with the running one and stores the new one, the second
 * copies the save file, the third may lower the level in the live save. The later ones are handed
 * the earlier ones, so the order matters. State passes from one start to the next through the
 * file.
 */
#include "game_framework/appversion/LastRunAppVersionController.h"
#include "game_framework/appversion/ResetProgressOfLoopedLevelsController.h"
#include "game_framework/appversion/SavesBackupController.h"

#include "engine/core/Debug.h"
#include "engine/services/AppInfo.h"
#include "tests/game_framework/saves/SaveTestSupport.h"

using namespace OrvikCore::Game;
using Eng::LogCapture;
using Eng::LogType;

namespace {

class AppVersionControllersTest : public SaveTest::StoreFixture {
protected:
    // One start of the application at `version`, building the three services in binding order.
    std::vector<Eng::LogEntry> Start(const std::string& version) {
        Eng::AppInfo::SetVersion(version);
        auto running = NewStore();
        LogCapture log;
        LastRunAppVersionSaveProperty lastRun(running);
        LevelNumSaveProperty level(running);
        LastRunAppVersionController versions;
        versions.Construct(&lastRun);
        SavesBackupController backup;
        // The backup comes before the reset, so it holds the level as the player left it.
        backup.Construct(&versions, running.get());
        ResetProgressOfLoopedLevelsController reset(levels);
        reset.Construct(&versions, &backup, &level);
        lower = versions.isLastRunAppVersionLower();
        return log.Entries();
    }
    // Reads through a store of its own, so it sees what reached the file and not a value still in
    // memory.
    int SavedLevel() { return LevelNumSaveProperty(NewStore()).value(); }
    std::filesystem::path Backup() const { return File().string() + ".bak"; }

    // Twenty story levels.
    static GameCoreSettings::Levels StoryLevels() {
        GameCoreSettings::Levels levels;
        // Twenty empty references: the tests need only their number, which sets the range of
        // levels a reset may go to.
        levels.storyLevelsCollection = std::make_shared<SimpleStoryLevelsCollection>(std::vector<Eng::AssetRef>(20));
        return levels;
    }

    GameCoreSettings::Levels levels = StoryLevels();
    bool lower = false;
};

using Eng::LogEntry;
constexpr auto Log = LogType::Log;
constexpr auto Error = LogType::Error;

}  // namespace

TEST_F(AppVersionControllersTest, FirstStartWritesTheVersionAndNeitherBacksUpNorResets) {
    // Version and level are set for a reset, yet a first start has no lower version behind it, so
    // nothing is reset.
    levels.resetProgressForAppVersion.SetRuntimeValue("1.0.0");
    levels.resetProgressToLevel.SetRuntimeValue(1);
    EXPECT_EQ(Start("1.0.0"), (std::vector<LogEntry>{{Log, "No need to reset progress."}}));
    EXPECT_FALSE(lower);
    EXPECT_EQ(Document()["LastRunAppVersion"]["value"], "1.0.0");
    EXPECT_FALSE(std::filesystem::exists(Backup()));
}

TEST_F(AppVersionControllersTest, UpdateBacksUpFirstThenResetsTheLevel) {
    levels.resetProgressForAppVersion.SetRuntimeValue("1.1.0");
    levels.resetProgressToLevel.SetRuntimeValue(5);
    Start("1.0.0");
    LevelNumSaveProperty(store).value(12);

    EXPECT_EQ(Start("1.1.0"), (std::vector<LogEntry>{{Log, "Last run version is lower. Creating backup..."},
                                                     {Log, "Resetting progress for looped levels..."},
                                                     {Log, "Resetting is done."}}));
    EXPECT_TRUE(lower);
    // The setting counts levels from 1 and the save from 0, so 5 becomes 4.
    EXPECT_EQ(SavedLevel(), 4);
    Eng::SaveStore backup(Eng::SaveStoreOptions{File().parent_path(), "SaveFile.json.bak"});
    // The backup keeps level 12 but already names version 1.1.0, because the version was stored
    // before the copy was made.
    EXPECT_EQ(backup.Load("Level", 0), 12);
    EXPECT_EQ(backup.Load<std::string>("LastRunAppVersion", ""), "1.1.0");

    // The next start of the same version leaves everything alone.
    EXPECT_EQ(Start("1.1.0"), (std::vector<LogEntry>{{Log, "No need to reset progress."}}));
    EXPECT_EQ(SavedLevel(), 4);
}

TEST_F(AppVersionControllersTest, RefusalsAfterAnUpdate) {
    struct Case {
        const char* resetForVersion;
        int resetToLevel;  // 0: left at its default
        int savedLevel;
        LogEntry last;
    };
    // The target index is the setting less 1. Set to 5 it is 4, above the saved 3; set to 4 it is
    // 3, equal to the saved one and refused all the same. Set to 22 it is 21, beyond the last
    // allowed index, 20. In the last case the setting names a version other than the running
    // 1.1.0.
    const Case cases[] = {
        {"1.1.0", 5, 3, {Log, "Didn't reset levels, curr level is lower."}},
        {"1.1.0", 4, 3, {Log, "Didn't reset levels, curr level is lower."}},
        {"1.1.0", 0, 12, {Error, "Can't reset to level -2. It isn't levels' range."}},
        {"1.1.0", 22, 30, {Error, "Can't reset to level 21. It isn't levels' range."}},
        {"1.0.9", 5, 12,
         {Error, "Reset progress for app version in GameCoreSettings is not the same. Set correct version or disable "
                 "the feature"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last.message);
        SaveTest::StoreFixture::store = NewStore();
        levels = StoryLevels();
        levels.resetProgressForAppVersion.SetRuntimeValue(c.resetForVersion);
        if (c.resetToLevel) levels.resetProgressToLevel.SetRuntimeValue(c.resetToLevel);
        // Records 1.0.0 as the last version run, so that the start as 1.1.0 counts as an update
        // again in each case.
        Start("1.0.0");
        LevelNumSaveProperty(NewStore()).value(c.savedLevel);
        const auto entries = Start("1.1.0");
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.back(), c.last);
        EXPECT_EQ(SavedLevel(), c.savedLevel);
    }
}

TEST_F(AppVersionControllersTest, ResetToTheLastPossibleIndexIsAllowed) {
    levels.resetProgressForAppVersion.SetRuntimeValue("1.1.0");
    levels.resetProgressToLevel.SetRuntimeValue(21);  // index 20 of 20 levels: both bounds are included
    Start("1.0.0");
    LevelNumSaveProperty(store).value(25);
    EXPECT_EQ(Start("1.1.0").back(), (LogEntry{Log, "Resetting is done."}));
    EXPECT_EQ(SavedLevel(), 20);
}
