/*
 * Covers save properties whose value is a whole record instead of a single number or string. A
 * property loads its record from the store by key, or falls back to a default record, and links it
 * to itself, so that a setter on the record signals onChange and writes the entry. In the file an
 * entry holds an aliased type name beside the value, and the alias registry leads from that name
 * back to the class. Tests inspect the file through the fixture and open a second store to see
 * what was really kept.
 */
#include "game_framework/saves/FrameworkSaveData.h"

#include "engine/core/Debug.h"
#include "tests/game_framework/saves/SaveTestSupport.h"

using namespace OrvikCore::Game;
using Eng::LogCapture;
using Eng::LogType;

namespace {

using SaveDataTest = SaveTest::StoreFixture;

// Collects the records that onChange carries. The handler holds this, so the object has to stay in
// place for as long as the property can signal.
template <class R>
struct Signals {
    // R is deduced from the property's base class, so Signals signals(brelo) needs no type
    // argument.
    explicit Signals(SavePropertyData<R>& property) {
        property.onChange.On([this](const std::shared_ptr<R>& record) { records.push_back(record); });
    }
    std::vector<std::shared_ptr<R>> records;
};

// Never saved or named by anything else, so only the look-up by name can find it.
class NeverSeenRecord : public SaveData<NeverSeenRecord> {
public:
    static constexpr SaveStoreAlias saveStoreAlias{"NeverSeenRecord"};
    void SaveFields(Eng::SaveFieldVisitor&) {}
};
// A constructor of a class template is instantiated only where it is used, and this object is that
// use for SaveData<NeverSeenRecord>.
[[maybe_unused]] const NeverSeenRecord declareIt;

}  // namespace

TEST_F(SaveDataTest, MissingKeyGivesTheCachedDefaultRecordAndItsFirstSetterWritesIt) {
    BreloPushNotificationSaveData brelo(store);
    const auto record = brelo.value();
    // Shared pointers compare by address, so this shows that value hands out the default object
    // itself and not an equal copy.
    EXPECT_EQ(record, brelo.defaultValue());
    EXPECT_EQ(record->scheduled(), Eng::DateTime::MinValue());
    EXPECT_EQ(record->scheduleCount(), 1);
    EXPECT_FALSE(FileExists());

    Signals signals(brelo);
    record->scheduleCount(2);
    EXPECT_EQ(signals.records, std::vector{record});
    // One setter writes the whole record: the date was never set and goes out as the minimum date
    // beside the new count.
    EXPECT_EQ(Document()["BreloPushNotification"],
              (nlohmann::json{{"__type", "[A]BreloPushNotificationSaveData"},
                              {"value", {{"_scheduled", "0001-01-01T00:00:00.0000000"}, {"_scheduleCount", 2}}}}));
}

TEST_F(SaveDataTest, RecordsReadBackAsTheSameClassFromTheirAliasedName) {
    {
        UpgradePropertySaveData speed(store, "upgrade.speed");
        speed.value()->level(3);
        speed.value()->milestone(2);
        BoostersSaveData boosters(store);
        boosters.value()->SetAmount("magnet", 4);
    }
    const auto document = Document();
    EXPECT_EQ(document["upgrade.speed"]["__type"], "[A]UpgradePropertySaveData");
    EXPECT_EQ(document["BoostersSaveData"]["__type"], "[A]BoostersSaveData");

    // A new store starts without the first one's records, so the numbers below have to come from
    // the file.
    const auto reopened = NewStore();
    UpgradePropertySaveData speed(reopened, "upgrade.speed");
    EXPECT_EQ(speed.value()->level(), 3);
    EXPECT_EQ(speed.value()->milestone(), 2);
    // A separate object from the default record, which shows that the record was really loaded.
    EXPECT_NE(speed.value(), speed.defaultValue());
    BoostersSaveData boosters(reopened);
    EXPECT_EQ(boosters.value()->GetAmount("magnet"), 4);
    // A loaded record is linked to its property: its setters write again.
    speed.value()->level(4);
    EXPECT_EQ(Document()["upgrade.speed"]["value"]["_level"], 4);
}

TEST_F(SaveDataTest, AliasRegistryFindsClassesByNameAndNamesWithoutMarksAreNotAliases) {
    Eng::TypeKey type;
    // Both marks are dropped, the one in the middle too, which leaves NeverSeenRecord to look up.
    EXPECT_TRUE(OrvikSaveStore::TryGetAliasType("[A]NeverSeen[A]Record", type));
    EXPECT_EQ(type, Eng::TypeKey::Of<NeverSeenRecord>());
    EXPECT_FALSE(OrvikSaveStore::TryGetAliasType("NeverSeenRecord", type));
    EXPECT_FALSE(OrvikSaveStore::TryGetAliasType("[A]NoSuchRecord", type));
    std::string name;
    EXPECT_TRUE(OrvikSaveStore::TryGetAliasTypeString(Eng::TypeKey::Of<BonusLevelsInternalSaveData>(), name));
    // The name comes from the alias and not from the class, which is called
    // BonusLevelsInternalSaveData. A change of the alias would cut existing files off from their
    // class.
    EXPECT_EQ(name, "[A]BonusLevelsSaveData");
    EXPECT_FALSE(OrvikSaveStore::TryGetAliasTypeString(Eng::TypeKey::Of<int>(), name));
}

TEST_F(SaveDataTest, RecordStoredUnderAnotherNameBecomesTheDefaultRecord) {
    // Two ways to fail: BonusLevels names another class, while BoostersSaveData names the right
    // one but holds 5 where an object of amounts belongs.
    WriteFile(R"({"BonusLevels": {"__type": "[A]BoostersSaveData", "value": {}},
                  "BoostersSaveData": {"__type": "[A]BoostersSaveData", "value": {"_boostersAmount": 5}}})");
    LogCapture log;
    BonusLevelsSaveData bonus(store);
    BoostersSaveData boosters(store);
    EXPECT_EQ(bonus.value(), bonus.defaultValue());
    EXPECT_EQ(boosters.value(), boosters.defaultValue());
    // The errors are logged as the records are read, so the first is about bonus, whose value was
    // asked for first.
    ASSERT_EQ(log.Messages(LogType::Error).size(), 2u);
    EXPECT_EQ(log.Messages(LogType::Error)[0],
              "Key \"BonusLevels\" in \"" + File().string() +
                  "\" holds a value of type \"[A]BoostersSaveData\", not \"[A]BonusLevelsSaveData\".");
    // The default record is linked, so it still saves.
    boosters.value()->SetAmount("speed", 1);
    // The save replaced the unreadable 5 with an object that holds the new amount.
    EXPECT_EQ(Document()["BoostersSaveData"]["value"]["_boostersAmount"]["speed"], 1);
}

TEST_F(SaveDataTest, ListedIndexChangesNothingWhileAnUnchangedAmountStillWrites) {
    BonusLevelsSaveData bonus(store);
    Signals bonusSignals(bonus);
    const auto record = bonus.value();
    EXPECT_FALSE(record->IsPrompted(3));
    record->SetPrompted(3);
    EXPECT_TRUE(record->IsPrompted(3));
    EXPECT_FALSE(record->IsPassed(3));
    // With the file gone, its return is the sign of a write: it stays away if the next setter does
    // nothing.
    RemoveFile();
    record->SetPrompted(3);
    EXPECT_FALSE(FileExists());
    EXPECT_EQ(bonusSignals.records.size(), 1u);
    record->SetPassed(3);
    // The prompted index was set before the file was removed, and it is written again because a
    // save covers both lists.
    EXPECT_EQ(Document()["BonusLevels"]["value"], (nlohmann::json{{"_promptedIndexes", {3}}, {"_passedIndexes", {3}}}));

    BoostersSaveData boosters(store);
    Signals boosterSignals(boosters);
    EXPECT_FALSE(boosters.value()->Has("magnet"));
    boosters.value()->SetAmount("magnet", 2);
    RemoveFile();
    boosters.value()->SetAmount("magnet", 2);
    EXPECT_TRUE(FileExists());
    // SetAmount does not compare with the old amount, so 2 over 2 signals a second time as well as
    // writing, unlike SetPrompted with a listed index.
    EXPECT_EQ(boosterSignals.records.size(), 2u);
    EXPECT_TRUE(boosters.value()->Has("magnet"));
    EXPECT_EQ(boosters.value()->GetAmount("other"), 0);
}

TEST_F(SaveDataTest, AbsentListsAreStoredAsNull) {
    BonusLevelsSaveData bonus(store);
    bonus.value()->SetPassed(1);
    // Nothing was prompted, so that list goes out as null and not as an empty array. Loading has
    // to accept null, which the second store checks.
    EXPECT_EQ(Document()["BonusLevels"]["value"], (nlohmann::json{{"_promptedIndexes", nullptr}, {"_passedIndexes", {1}}}));
    BonusLevelsSaveData reread(NewStore());
    EXPECT_FALSE(reread.value()->IsPrompted(1));
    EXPECT_TRUE(reread.value()->IsPassed(1));
}

TEST_F(SaveDataTest, RecordChangesWithSavingOffSignalButDoNotWrite) {
    UpgradePropertySaveData upgrade(store, "upgrade.magnet");
    Signals signals(upgrade);
    upgrade.allowToSave = false;
    upgrade.value()->level(5);
    EXPECT_EQ(signals.records.size(), 1u);
    EXPECT_FALSE(FileExists());
    upgrade.allowToSave = true;
    // The record kept level 5 in memory while saving was off, so one explicit Save is enough to
    // write it.
    upgrade.Save();
    EXPECT_EQ(Document()["upgrade.magnet"]["value"]["_level"], 5);
}

TEST_F(SaveDataTest, ConfigValuesKeepTheirOwnTypes) {
    ConfigPropertiesSaveData configs(store);
    configs.value()->SetValue("speed", Eng::SaveTypedValue::From(2.5f));
    configs.value()->SetValue("name", Eng::SaveTypedValue::From(std::string("blue")));
    ConfigPropertiesSaveData reread(NewStore());
    Eng::SaveTypedValue value;
    ASSERT_TRUE(reread.value()->TryGetValue("speed", value));
    float speed = 0;
    std::string text;
    EXPECT_TRUE(value.TryGet(speed));
    EXPECT_EQ(speed, 2.5f);
    // TryGet does not convert: the value was stored as a float, so asking for a string fails.
    EXPECT_FALSE(value.TryGet(text));
    EXPECT_FALSE(reread.value()->TryGetValue("missing", value));
    // A config value nests the same pair of type and value inside the record, with a plain type
    // name that carries no alias mark.
    EXPECT_EQ(Document()["ConfigProperties"]["value"]["_configs"]["name"],
              (nlohmann::json{{"__type", "string"}, {"value", "blue"}}));
}
