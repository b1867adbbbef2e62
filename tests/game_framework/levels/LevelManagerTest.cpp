/*
 * Checks how the level manager turns a saved level number into a loop, a level index and a level
 * to load. A test fills the level settings, fetches the manager with instance(), writes its save
 * properties and calls StartScene, then compares the manager's getters and the captured log
 * messages. The settings come first because the loop type is read while the manager is built. The
 * tests give no files for the level keys, so a load that is reached shows up as a "Cannot load"
 * error, which also tells which level was chosen.
 */
#include "game_framework/levels/LevelManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "tests/game_framework/levels/LevelsTestSupport.h"

namespace {

using Eng::LogCapture;
using Eng::LogType;
using OrvikCore::Game::GameCoreSettings;
using OrvikCore::Game::LevelManager;
using LoopType = GameCoreSettings::Levels::LoopType;

// A collection whose later loops replay only some of its levels (of the settings' collection
// class, so the settings can hold it).
class PartlyLoopableCollection : public OrvikCore::Game::SimpleStoryLevelsCollection {
public:
    PartlyLoopableCollection(std::vector<Eng::AssetRef> all, std::vector<Eng::AssetRef> loopable)
        : _all(std::move(all)), _loopable(std::move(loopable)) {}
    const std::vector<Eng::AssetRef>& levelsRef() const override { return _all; }
    // The order may differ from the full list, so an entry's place here is not its place in
    // levelsRef(); the later-loop cases depend on that difference.
    const std::vector<Eng::AssetRef>& GetLoopableLevelsRef() const override { return _loopable; }

private:
    std::vector<Eng::AssetRef> _all;
    std::vector<Eng::AssetRef> _loopable;
};

class LevelManagerTest : public LevelsTest::LevelManagerFixture {
protected:
    // Both settings must be in place before instance(), which picks the loop selector from the
    // loop type. Setting the type afterwards would leave these tests with a selector chosen from
    // the earlier value.
    LevelManager& Manager(int levelCount, LoopType loopType) {
        levels().storyLevelsCollection = Collection(levelCount);
        levels().levelsLoop.SetRuntimeValue(loopType);
        return LevelManager::instance();
    }
};

TEST_F(LevelManagerTest, RepeatLoopPlaysTheListThenRepeatsItInOrder) {
    // Level numbers and indexes count from 0, loops from 1. With five levels, 26 gives loop 26 / 5
    // + 1 = 6 and index 26 % 5 = 1.
    struct Case {
        int levelNum, loop, index;
    };
    LevelManager& m = Manager(5, LoopType::Repeat);
    for (const Case& c : {Case{0, 1, 0}, Case{4, 1, 4}, Case{5, 2, 0}, Case{7, 2, 2}, Case{9, 2, 4}, Case{10, 3, 0},
                          Case{12, 3, 2}, Case{26, 6, 1}}) {
        // One manager serves every case, so each StartScene has to work the loop and index out
        // again from the saved number.
        m.levelNumSaveProperty()->value(c.levelNum);
        // A new capture for each case makes front() the loop line of this start and not of an
        // earlier one.
        LogCapture log;
        m.StartScene(nullptr);
        EXPECT_EQ(m.loop(), c.loop) << c.levelNum;
        EXPECT_EQ(m.selectedLevelIndex(), c.index) << c.levelNum;
        EXPECT_EQ(m.actualLevelIndex(), c.index) << c.levelNum;
        EXPECT_EQ(log.Messages(LogType::Log).front(), "Levels loop: " + std::to_string(c.loop));
    }
}

TEST_F(LevelManagerTest, RandomLoopGoesInOrderFirstThenAvoidsTheLastLevelAfterAWinAndRepeatsItAfterALoss) {
    LevelManager& m = Manager(5, LoopType::RandomAfterFirst);
    // 3 is below the count of 5, so this is still the first loop: the order is fixed and the
    // random flag stays off. The index is saved even so, which gives the first random pick a level
    // to avoid.
    m.levelNumSaveProperty()->value(3);
    m.StartScene(nullptr);
    EXPECT_EQ(m.selectedLevelIndex(), 3);
    EXPECT_FALSE(m.selectedRandomLevel());
    EXPECT_EQ(m.levelPrevPlayedIndex()->value(), 3);

    // The fixed seed makes the twenty picks the same on every run. Level number 5 is the first one
    // past the list and is not raised in the loop, so every start stays in loop 2.
    Eng::Random::InitState(7);
    m.levelNumSaveProperty()->value(5);
    for (int run = 0; run < 20; ++run) {
        // Read before StartScene, which overwrites the saved index with the new choice.
        const int previous = m.levelPrevPlayedIndex()->value();
        // Set again for every start, so the test does not depend on what a start leaves in this
        // flag.
        m.levelPrevPlayedIndexWin()->value(true);
        m.StartScene(nullptr);
        EXPECT_EQ(m.loop(), 2);
        EXPECT_NE(m.selectedLevelIndex(), previous);
        EXPECT_TRUE(m.selectedRandomLevel());
        EXPECT_EQ(m.levelPrevPlayedIndex()->value(), m.selectedLevelIndex());
    }
    const int won = m.selectedLevelIndex();
    // With the win flag off, the same level number must give back the last random pick instead of
    // a new one.
    m.levelPrevPlayedIndexWin()->value(false);
    m.StartScene(nullptr);
    EXPECT_EQ(m.selectedLevelIndex(), won);
    EXPECT_EQ(m.actualLevelIndex(), won);
}

TEST_F(LevelManagerTest, ASavedPreviousIndexBeyondTheLoopableLevelsCountsAsAbsent) {
    // An older save, made with a longer collection, after a loss.
    LevelManager& m = Manager(3, LoopType::RandomAfterFirst);
    // With three levels, 4 lies in loop 2, where a loss would normally replay the saved index. 7
    // is outside 0 to 2, so a new level has to be picked instead.
    m.levelNumSaveProperty()->value(4);
    m.levelPrevPlayedIndex()->value(7);
    m.levelPrevPlayedIndexWin()->value(false);
    m.StartScene(nullptr);
    EXPECT_GE(m.selectedLevelIndex(), 0);
    EXPECT_LT(m.selectedLevelIndex(), 3);
    // The stale 7 is replaced by the new choice, so the next start finds a usable index.
    EXPECT_EQ(m.levelPrevPlayedIndex()->value(), m.selectedLevelIndex());
}

// A collection of A, B and C with only some of them loopable, played from the second loop on.
struct LaterLoopCase {
    // Becomes the end of the test's name, so it must be unique within the suite and use only
    // letters, digits and underscores.
    const char* name;
    LoopType type;
    std::vector<const char*> loopable;
    int levelNum;
    // Position in the full list A, B, C, not in the loopable list.
    int expectedActual;
};

class LaterLoopsTest : public LevelManagerTest, public ::testing::WithParamInterface<LaterLoopCase> {};

// In the repeat case, number 4 is one past the first level after the opening loop: (4 - 3) % 2 = 1
// picks the second loopable entry, B, which has index 1 in the full list. In the random case B is
// the only candidate, so the result does not depend on the random numbers.
TEST_P(LaterLoopsTest, ReplayTheLoopableLevelsOnly) {
    const LaterLoopCase& c = GetParam();
    std::vector<Eng::AssetRef> loopable;
    for (const char* key : c.loopable) loopable.emplace_back(key);
    levels().storyLevelsCollection = std::make_shared<PartlyLoopableCollection>(
        std::vector<Eng::AssetRef>{Eng::AssetRef("levels/A"), Eng::AssetRef("levels/B"), Eng::AssetRef("levels/C")},
        std::move(loopable));
    levels().levelsLoop.SetRuntimeValue(c.type);
    LevelManager& m = LevelManager::instance();
    m.levelNumSaveProperty()->value(c.levelNum);
    LogCapture log;
    m.StartScene(nullptr);
    EXPECT_EQ(m.loop(), 2);
    EXPECT_EQ(m.actualLevelIndex(), c.expectedActual);
    // Whether the failed load has been logged yet does not matter here, as no frames are run. If
    // there is an error, the first must begin with "Cannot load"; rfind with position 0 matches
    // only at the start of the text.
    EXPECT_TRUE(log.Messages(LogType::Error).empty() || log.Messages(LogType::Error).front().rfind("Cannot load", 0) == 0);
}

INSTANTIATE_TEST_SUITE_P(Collections, LaterLoopsTest,
                         ::testing::Values(LaterLoopCase{"repeat", LoopType::Repeat, {"levels/C", "levels/B"}, 4, 1},
                                           LaterLoopCase{"random", LoopType::RandomAfterFirst, {"levels/B"}, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The level number decides which list is needed: 0 fails on an empty full list, while 1 with a
// single level is already past the first loop and fails on the empty loopable list.
struct UnplayableCase {
    const char* name;
    std::vector<const char*> all;
    std::vector<const char*> loopable;
    int levelNum;
    std::string error;
};

class UnplayableCollectionTest : public LevelManagerTest, public ::testing::WithParamInterface<UnplayableCase> {};

TEST_P(UnplayableCollectionTest, LogsAndRunsNothing) {
    const UnplayableCase& c = GetParam();
    std::vector<Eng::AssetRef> all, loopable;
    for (const char* key : c.all) all.emplace_back(key);
    for (const char* key : c.loopable) loopable.emplace_back(key);
    levels().storyLevelsCollection = std::make_shared<PartlyLoopableCollection>(std::move(all), std::move(loopable));
    levels().levelsLoop.SetRuntimeValue(LoopType::Repeat);
    LevelManager& m = LevelManager::instance();
    m.levelNumSaveProperty()->value(c.levelNum);
    // Opened after the manager is built, so the exact comparison below covers only the start and
    // the frames after it.
    LogCapture log;
    m.StartScene(nullptr);
    frames(4);
    // Comparing all messages, not just errors, also proves that no loop line was logged and no
    // load was tried during the four frames.
    EXPECT_EQ(log.AllMessages(), std::vector<std::string>{c.error});
    EXPECT_FALSE(m.started());
}

INSTANTIATE_TEST_SUITE_P(
    Collections, UnplayableCollectionTest,
    ::testing::Values(
        UnplayableCase{"empty", {}, {}, 0, "There are no levels to play: the story levels collection is empty."},
        UnplayableCase{"noLoopableLevels", {"levels/A"}, {}, 1,
                       "There are no levels to play after the first loop: the story levels collection has no loopable levels."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelManagerTest, MissingCollectionCountsAsEmpty) {
    // The settings hold a null pointer here, not a collection without entries; count() must cope
    // with it and give 0.
    levels().storyLevelsCollection.reset();
    LevelManager& m = LevelManager::instance();
    LogCapture log;
    m.StartScene(nullptr);
    EXPECT_EQ(m.count(), 0);
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"There are no levels to play: the story levels collection is empty."});
}

TEST_F(LevelManagerTest, ARequestedLevelIsPlayedOnceThenTheComputedOneAgain) {
    LevelManager& m = Manager(3, LoopType::Repeat);
    const Eng::AssetRef bonus("levels/Bonus");
    // The bonus level is not in the story collection, so seeing its key in the error proves that
    // the request went ahead of the computed level.
    m.RequestLevelToLoadNext(&bonus);
    m.levelNumSaveProperty()->value(1);
    LogCapture log;
    m.StartScene(nullptr);
    // The load reports its failure in a later frame, so some frames must pass before the log is
    // checked.
    frames(3);
    EXPECT_TRUE(log.Contains(LogType::Error, "Cannot load 'levels/Bonus.json': no such asset."));
    log.Clear();
    // The first start used up the request, so level number 1 decides again and gives L1.
    m.StartScene(nullptr);
    frames(3);
    EXPECT_TRUE(log.Contains(LogType::Error, "Cannot load 'levels/L1.json': no such asset."));
}

TEST_F(LevelManagerTest, AnInvalidKeyIsRefused) {
    levels().storyLevelsCollection =
        std::make_shared<OrvikCore::Game::SimpleStoryLevelsCollection>(std::vector<Eng::AssetRef>{Eng::AssetRef("")});
    LevelManager& m = LevelManager::instance();
    LogCapture log;
    m.StartScene(nullptr);
    // No frames are run, so the refusal must come from within StartScene.
    EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>{"Is not valid runtime key."});
}

TEST_F(LevelManagerTest, UnknownLoopTypeFallsBackToRepeat) {
    levels().storyLevelsCollection = Collection(2);
    levels().levelsLoop.SetRuntimeValue(static_cast<LoopType>(5));
    // Must be open before instance(), because the unknown type is reported while the manager is
    // built.
    LogCapture log;
    LevelManager& m = LevelManager::instance();
    EXPECT_TRUE(log.Contains(LogType::Error, "Unknown type for loop type: 5. Set Repeat Loop"));
    // The cast gives null for any other selector class, so this checks the fallback itself and not
    // only its message.
    EXPECT_NE(dynamic_cast<const OrvikCore::Game::RepeatLoop*>(&m.loopSelector()), nullptr);
}

// The result is levelNum + count * (loop - 1): with four levels, 2 in loop 3 gives 2 + 4 * 2 = 10.
// A level number equal to the count is accepted; one above it gives -1 and an error.
TEST_F(LevelManagerTest, ConvertsLevelNumbersToLoopedNumbers) {
    LevelManager& m = Manager(4, LoopType::Repeat);
    EXPECT_EQ(m.ConvertLevelNumToLoopedLevelNum(2, 1), 2);
    EXPECT_EQ(m.ConvertLevelNumToLoopedLevelNum(2, 3), 10);
    EXPECT_EQ(m.ConvertLevelNumToLoopedLevelNum(4, 2), 8);
    LogCapture log;
    EXPECT_EQ(m.ConvertLevelNumToLoopedLevelNum(5, 1), -1);
    EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>{"levelNum should be less count."});
}

TEST_F(LevelManagerTest, BindsItselfAndItsSavePropertiesIntoTheRootContainer) {
    LevelManager& m = Manager(1, LoopType::Repeat);
    EXPECT_TRUE(LevelManager::initialized());
    auto& root = Eng::Di::StaticContext::Container();
    // The container must hand out the very objects the manager uses. With a separate property
    // object, a change made by one user could go unnoticed by the other.
    EXPECT_EQ(root.Resolve<LevelManager>(), &m);
    EXPECT_EQ(root.Resolve<OrvikCore::Game::LevelNumSaveProperty>(), m.levelNumSaveProperty());
    EXPECT_EQ(root.Resolve<OrvikCore::Game::LevelPrevPlayedIndexSaveProperty>(), m.levelPrevPlayedIndex());
    EXPECT_EQ(root.Resolve<OrvikCore::Game::LevelPrevPlayedIndexWinSaveProperty>(), m.levelPrevPlayedIndexWin());
}

TEST_F(LevelManagerTest, ALoopSelectorOnlyReadsTheManagerAndReturnsItsChoice) {
    LevelManager& m = Manager(5, LoopType::RandomAfterFirst);
    m.levelNumSaveProperty()->value(7);
    m.levelPrevPlayedIndex()->value(2);
    m.levelPrevPlayedIndexWin()->value(false);
    m.StartScene(nullptr);  // loop 2, after a loss: the same level again
    ASSERT_EQ(m.loop(), 2);
    // Changes the saved index without a new start, so the selector's answer (4) can be told from
    // the manager's current selection (2).
    m.levelPrevPlayedIndex()->value(4);
    const OrvikCore::Game::LoopChoice choice = m.loopSelector().GetIndex(m);
    EXPECT_EQ(choice.index, 4);
    EXPECT_FALSE(choice.randomLevel.has_value()) << "a replay keeps whether the last choice was random";
    EXPECT_TRUE(choice.rememberIndex);
    EXPECT_EQ(m.levelPrevPlayedIndex()->value(), 4) << "the manager saves the choice, not the selector";
    // Asking the selector did not change the selection; only a start applies a choice.
    EXPECT_EQ(m.selectedLevelIndex(), 2);

    const OrvikCore::Game::RepeatLoop repeat;
    EXPECT_EQ(repeat.GetIndex(m).index, 2);  // (7 + 5 - 5) wrapped into 5 loopable levels
    // The repeat index follows from the level number alone, so nothing has to be remembered for
    // the next start.
    EXPECT_FALSE(repeat.GetIndex(m).rememberIndex);
}

// A saved level number out of range (a damaged or edited save) is put back in range once, and the
// game starts a level.
struct SavedLevelCase {
    const char* name;
    int saved;
    int clamped;
    int loop;
    int index;
};

class SavedLevelNumberTest : public LevelManagerTest, public ::testing::WithParamInterface<SavedLevelCase> {};

TEST_P(SavedLevelNumberTest, OutOfRangeIsClampedOnceAndALevelStarts) {
    const SavedLevelCase& c = GetParam();
    // Written to the store before the manager exists, so the manager meets the bad number as it
    // would in an existing save.
    store->Save("Level", c.saved);
    LevelManager& m = Manager(5, LoopType::Repeat);
    LogCapture log;
    m.StartScene(nullptr);
    EXPECT_EQ(m.levelNumSaveProperty()->value(), c.clamped);
    // The fallback -7 is no expected value in any case, so a missing entry cannot pass for a saved
    // one.
    EXPECT_EQ(store->Load<int>("Level", -7), c.clamped) << "the valid number is saved";
    EXPECT_EQ(m.loop(), c.loop);
    EXPECT_EQ(m.actualLevelIndex(), c.index);
    EXPECT_EQ(log.Messages(LogType::Warning),
              std::vector<std::string>{"The saved level number " + std::to_string(c.saved) +
                                       " is out of range (0 to 1000000000); it is set to " + std::to_string(c.clamped) + "."});
    EXPECT_TRUE(log.Messages(LogType::Error).empty() || log.Messages(LogType::Error).front().rfind("Cannot load", 0) == 0);

    log.Clear();
    m.StartScene(nullptr);
    // The first start stored the corrected number, so the second finds it in range and has nothing
    // to report.
    EXPECT_TRUE(log.Messages(LogType::Warning).empty()) << "said once";
}

INSTANTIATE_TEST_SUITE_P(
    Saves, SavedLevelNumberTest,
    ::testing::Values(SavedLevelCase{"minusOne", -1, 0, 1, 0}, SavedLevelCase{"lowest", INT_MIN, 0, 1, 0},
                      // (1e9 - 5 + 1) / 5 rounds up to 200000000 loops after the first; 1e9 wraps to index 0.
                      SavedLevelCase{"highest", INT_MAX, LevelManager::kMaxLevelNum, 200000001, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
