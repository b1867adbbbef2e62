#include "game_framework/levels/LevelManager.h"

#include <gtest/gtest.h>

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

// A collection whose later loops replay only some of its levels.
class PartlyLoopableCollection : public OrvikCore::Game::StoryLevelsCollection {
public:
    PartlyLoopableCollection(std::vector<Eng::AssetRef> all, std::vector<Eng::AssetRef> loopable)
        : _all(std::move(all)), _loopable(std::move(loopable)) {}
    const std::vector<Eng::AssetRef>& levelsRef() const override { return _all; }
    const std::vector<Eng::AssetRef>& GetLoopableLevelsRef() const override { return _loopable; }

private:
    std::vector<Eng::AssetRef> _all;
    std::vector<Eng::AssetRef> _loopable;
};

class LevelManagerTest : public LevelsTest::LevelManagerFixture {
protected:
    LevelManager& Manager(int levelCount, LoopType loopType) {
        levels().storyLevelsCollection = Collection(levelCount);
        levels().levelsLoop.SetRuntimeValue(loopType);
        return LevelManager::instance();
    }
};

TEST_F(LevelManagerTest, RepeatLoopPlaysTheListThenRepeatsItInOrder) {
    struct Case {
        int levelNum, loop, index;
    };
    LevelManager& m = Manager(5, LoopType::Repeat);
    for (const Case& c : {Case{0, 1, 0}, Case{4, 1, 4}, Case{5, 2, 0}, Case{7, 2, 2}, Case{9, 2, 4}, Case{10, 3, 0},
                          Case{12, 3, 2}, Case{26, 6, 1}}) {
        m.levelNumSaveProperty->value(c.levelNum);
        LogCapture log;
        m.StartScene(nullptr);
        EXPECT_EQ(m.loop, c.loop) << c.levelNum;
        EXPECT_EQ(m.selectedLevelIndex, c.index) << c.levelNum;
        EXPECT_EQ(m.actualLevelIndex, c.index) << c.levelNum;
        EXPECT_EQ(log.Messages(LogType::Log).front(), "Levels loop: " + std::to_string(c.loop));
    }
}

TEST_F(LevelManagerTest, RandomLoopGoesInOrderFirstThenAvoidsTheLastLevelAfterAWinAndRepeatsItAfterALoss) {
    LevelManager& m = Manager(5, LoopType::RandomAfterFirst);
    m.levelNumSaveProperty->value(3);
    m.StartScene(nullptr);
    EXPECT_EQ(m.selectedLevelIndex, 3);
    EXPECT_FALSE(m.selectedRandomLevel);
    EXPECT_EQ(m.levelPrevPlayedIndex->value(), 3);

    Eng::Random::InitState(7);
    m.levelNumSaveProperty->value(5);
    for (int run = 0; run < 20; ++run) {
        const int previous = m.levelPrevPlayedIndex->value();
        m.levelPrevPlayedIndexWin->value(true);
        m.StartScene(nullptr);
        EXPECT_EQ(m.loop, 2);
        EXPECT_NE(m.selectedLevelIndex, previous);
        EXPECT_TRUE(m.selectedRandomLevel);
        EXPECT_EQ(m.levelPrevPlayedIndex->value(), m.selectedLevelIndex);
    }
    const int won = m.selectedLevelIndex;
    m.levelPrevPlayedIndexWin->value(false);
    m.StartScene(nullptr);
    EXPECT_EQ(m.selectedLevelIndex, won);
    EXPECT_EQ(m.actualLevelIndex, won);
}

TEST_F(LevelManagerTest, ASavedPreviousIndexBeyondTheLoopableLevelsCountsAsAbsent) {
    // An older save, made with a longer collection, after a loss.
    LevelManager& m = Manager(3, LoopType::RandomAfterFirst);
    m.levelNumSaveProperty->value(4);
    m.levelPrevPlayedIndex->value(7);
    m.levelPrevPlayedIndexWin->value(false);
    m.StartScene(nullptr);
    EXPECT_GE(m.selectedLevelIndex, 0);
    EXPECT_LT(m.selectedLevelIndex, 3);
    EXPECT_EQ(m.levelPrevPlayedIndex->value(), m.selectedLevelIndex);
}

TEST_F(LevelManagerTest, LaterLoopsReplayTheLoopableLevelsOnly) {
    levels().storyLevelsCollection.reset();
    std::vector<Eng::AssetRef> all{Eng::AssetRef("levels/A"), Eng::AssetRef("levels/B"), Eng::AssetRef("levels/C")};
    struct Case {
        LoopType type;
        std::vector<Eng::AssetRef> loopable;
        int levelNum;
        int expectedActual;
    };
    for (const Case& c : {Case{LoopType::Repeat, {Eng::AssetRef("levels/C"), Eng::AssetRef("levels/B")}, 4, 1},
                          Case{LoopType::RandomAfterFirst, {Eng::AssetRef("levels/B")}, 3, 1}}) {
        LevelManager::Reset();
        auto collection = std::make_shared<PartlyLoopableCollection>(all, c.loopable);
        levels().levelsLoop.SetRuntimeValue(c.type);
        LevelManager& m = LevelManager::instance();
        m.collection = collection;
        m.loopableLevelsRef.clear();
        for (const auto& r : collection->GetLoopableLevelsRef()) m.loopableLevelsRef.push_back(&r);
        m.levelNumSaveProperty->value(c.levelNum);
        LogCapture log;
        m.StartScene(nullptr);
        EXPECT_EQ(m.loop, 2);
        EXPECT_EQ(m.actualLevelIndex, c.expectedActual);
        EXPECT_TRUE(log.Messages(LogType::Error).empty() ||
                    log.Messages(LogType::Error).front().rfind("Cannot load", 0) == 0);
    }
}

TEST_F(LevelManagerTest, ACollectionThatCannotBePlayedLogsAndRunsNothing) {
    struct Case {
        const char* name;
        std::vector<Eng::AssetRef> all;
        std::vector<Eng::AssetRef> loopable;
        int levelNum;
        std::string error;
    };
    const std::vector<Case> cases{
        {"empty", {}, {}, 0, "There are no levels to play: the story levels collection is empty."},
        {"no loopable levels", {Eng::AssetRef("levels/A")}, {}, 1,
         "There are no levels to play after the first loop: the story levels collection has no loopable levels."},
    };
    for (const Case& c : cases) {
        LevelManager::Reset();
        levels().levelsLoop.SetRuntimeValue(LoopType::Repeat);
        LevelManager& m = LevelManager::instance();
        auto collection = std::make_shared<PartlyLoopableCollection>(c.all, c.loopable);
        m.collection = collection;
        m.loopableLevelsRef.clear();
        m.levelNumSaveProperty->value(c.levelNum);
        LogCapture log;
        m.StartScene(nullptr);
        for (int i = 0; i < 4; ++i) engine.Step(0.02);
        EXPECT_EQ(log.AllMessages(), std::vector<std::string>{c.error}) << c.name;
        EXPECT_FALSE(m.started) << c.name;
    }
}

TEST_F(LevelManagerTest, MissingCollectionCountsAsEmpty) {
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
    m.RequestLevelToLoadNext(&bonus);
    m.levelNumSaveProperty->value(1);
    LogCapture log;
    m.StartScene(nullptr);
    for (int i = 0; i < 3; ++i) engine.Step(0.02);
    EXPECT_TRUE(log.Contains(LogType::Error, "Cannot load 'levels/Bonus.json': no such asset."));
    log.Clear();
    m.StartScene(nullptr);
    for (int i = 0; i < 3; ++i) engine.Step(0.02);
    EXPECT_TRUE(log.Contains(LogType::Error, "Cannot load 'levels/L1.json': no such asset."));
}

TEST_F(LevelManagerTest, AnInvalidKeyIsRefused) {
    levels().storyLevelsCollection =
        std::make_shared<OrvikCore::Game::SimpleStoryLevelsCollection>(std::vector<Eng::AssetRef>{Eng::AssetRef("")});
    LevelManager& m = LevelManager::instance();
    LogCapture log;
    m.StartScene(nullptr);
    EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>{"Is not valid runtime key."});
}

TEST_F(LevelManagerTest, UnknownLoopTypeFallsBackToRepeat) {
    levels().storyLevelsCollection = Collection(2);
    levels().levelsLoop.SetRuntimeValue(static_cast<LoopType>(5));
    LogCapture log;
    LevelManager& m = LevelManager::instance();
    EXPECT_TRUE(log.Contains(LogType::Error, "Unknown type for loop type: 5. Set Repeat Loop"));
    EXPECT_NE(dynamic_cast<OrvikCore::Game::RepeatLoop*>(m.loopSelector.get()), nullptr);
}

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
    EXPECT_EQ(root.Resolve<LevelManager>(), &m);
    EXPECT_EQ(root.Resolve<OrvikCore::Game::LevelNumSaveProperty>(), m.levelNumSaveProperty.get());
    EXPECT_EQ(root.Resolve<OrvikCore::Game::LevelPrevPlayedIndexSaveProperty>(), m.levelPrevPlayedIndex.get());
    EXPECT_EQ(root.Resolve<OrvikCore::Game::LevelPrevPlayedIndexWinSaveProperty>(), m.levelPrevPlayedIndexWin.get());
}

}  // namespace
