/*
 * Covers save properties that hold a single value such as a number, a flag or a string. A property
 * loads from the store at its first read and keeps that value, while an assignment signals
 * onChange and, if allowToSave is on, also writes. The order of calls matters, because a first
 * read after an unsaved assignment brings the stored value back. Tests seed the store or the file
 * before that first read and use the fixture to see what was written.
 */
#include "game_framework/saves/CoreSaveProperties.h"

#include "engine/core/Debug.h"
#include "engine/services/AppInfo.h"
#include "tests/game_framework/saves/SaveTestSupport.h"

using namespace OrvikCore::Game;
using Eng::LogCapture;
using Eng::LogType;

namespace {

using SavePropertyTest = SaveTest::StoreFixture;

// Remembers every value an onChange carried.
template <class T>
struct Changes {
    explicit Changes(SaveProperty<T>& property) {
        property.onChange.On([this](OrvikSignals::Param<T> v) { seen.push_back(v); });
    }
    std::vector<T> seen;
};

// Counts the calls of OnLoad, which tells a read that went to the store from one answered out of
// the property.
class CountingLoads : public TheSaveProperty<int> {
public:
    using TheSaveProperty::TheSaveProperty;
    int loads = 0;

protected:
    void OnLoad() override { ++loads; }
};

}  // namespace

TEST_F(SavePropertyTest, FreshFileGivesEachDefaultAndReadingWritesNothing) {
    // The last-run property takes its default from the app version, so the version has to be set
    // before that property is read.
    Eng::AppInfo::SetVersion("2.5.1");
    EXPECT_EQ(LevelNumSaveProperty(store).value(), 0);
    EXPECT_EQ(LevelPrevPlayedIndexSaveProperty(store).value(), -1);
    EXPECT_TRUE(LevelPrevPlayedIndexWinSaveProperty(store).value());
    EXPECT_TRUE(MusicEnabledSaveProperty(store).value());
    EXPECT_TRUE(SoundsEnabledSaveProperty(store).value());
    EXPECT_TRUE(HapticEnabledSaveProperty(store).value());
    EXPECT_EQ(GameComplexityTunerBiasSaveProperty(store).value(), 1.0f);
    EXPECT_EQ(LastRunAppVersionSaveProperty(store).value(), "2.5.1");
    EXPECT_FALSE(FileExists());
}

TEST_F(SavePropertyTest, EveryAssignmentWritesAndSignalsEvenWhenUnchanged) {
    LevelNumSaveProperty level(store);
    Changes changes(level);
    level.value(4);
    level.value(4);
    // There is no comparison with the old value, so 4 over 4 signals again.
    EXPECT_EQ(changes.seen, (std::vector<int>{4, 4}));
    EXPECT_EQ(Document()["Level"], (nlohmann::json{{"__type", "int"}, {"value", 4}}));
    EXPECT_EQ(LevelNumSaveProperty(NewStore()).value(), 4);
}

TEST_F(SavePropertyTest, LoadsOnceAtTheFirstRead) {
    store->Save("Counter", 5);
    CountingLoads counter(store, "Counter", 0);
    EXPECT_EQ(counter.loads, 0);
    EXPECT_EQ(counter.value(), 5);
    store->Save("Counter", 6);  // behind its back
    // The store now holds 6, but the property does not look again after its first read.
    EXPECT_EQ(counter.value(), 5);
    EXPECT_EQ(counter.loads, 1);
}

TEST_F(SavePropertyTest, WithSavingOffAssignmentsSignalButDoNotWrite) {
    MusicEnabledSaveProperty music(store);
    // Puts true into the file first, so that the later check finds an old entry and not a missing
    // one.
    music.value(true);
    music.allowToSave = false;
    Changes changes(music);
    music.value(false);
    EXPECT_EQ(changes.seen, std::vector<bool>{false});
    EXPECT_EQ(Document()["Music"]["value"], true);
    music.allowToSave = true;
    music.Save();
    EXPECT_EQ(Document()["Music"]["value"], false);
}

TEST_F(SavePropertyTest, UnsavedAssignmentBeforeTheFirstReadIsReplacedByTheStoredValue) {
    store->Save("Level", 7);
    LevelNumSaveProperty level(store);
    level.allowToSave = false;
    // An assignment does not count as the first read, so value still loads afterwards and the
    // stored 7 replaces the 3.
    level.value(3);
    EXPECT_EQ(level.value(), 7);
}

TEST_F(SavePropertyTest, SavedAssignmentIsWhatTheFirstReadLoads) {
    LevelNumSaveProperty level(store);
    // The first read loads here too, but with saving on it finds the 3 that this assignment wrote.
    level.value(3);
    EXPECT_EQ(level.value(), 3);
}

TEST_F(SavePropertyTest, WrongStoredTypeIsLoggedAndLeavesTheZeroValue) {
    store->Save("LevelPrevPlayed", std::string("three"));
    CountingLoads prev(store, "LevelPrevPlayed", -1);
    LogCapture log;
    // The result is 0 and not the default of -1: the default serves a missing key, and this key
    // exists with the wrong type.
    EXPECT_EQ(prev.value(), 0);
    EXPECT_EQ(prev.loads, 1);
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"Key \"LevelPrevPlayed\" in \"" + File().string() +
                                       "\" holds a value of type \"string\", not \"int\"."});
    // The next assignment repairs the entry.
    prev.value(2);
    EXPECT_EQ(CountingLoads(NewStore(), "LevelPrevPlayed", -1).value(), 2);
}

TEST_F(SavePropertyTest, CorruptFileGivesDefaultsAndIsKeptAside) {
    // The text breaks off inside a key, so it cannot be parsed as JSON.
    WriteFile("{\"Level\": {\"__type\": \"int\", \"valu");
    LogCapture log;
    LevelNumSaveProperty level(store);
    EXPECT_EQ(level.value(), 0);
    level.value(1);
    // One error covers the broken file; the assignment after the read adds no second one.
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(File().string() + ".corrupt"));
    EXPECT_EQ(Document()["Level"]["value"], 1);
}

TEST_F(SavePropertyTest, MoneyKeyIsNeverWrittenAsAnInt) {
    TheSaveProperty<double> money(store, "SoftCurrencyAmount", 0.0);
    money.value(1500.0);
    // Both properties use the same key. Neither the assignment nor the explicit Save of this one
    // may replace the stored double with its 7.
    SoftCurrencyAmountSaveProperty legacy(store);
    legacy.value(7);
    legacy.Save();
    EXPECT_EQ(Document()["SoftCurrencyAmount"], (nlohmann::json{{"__type", "double"}, {"value", 1500.0}}));
}
