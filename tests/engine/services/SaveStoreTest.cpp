/*
 * Checks a key and value store kept in one JSON file, from typed round trips to damaged files and
 * failing disks. Each value is stored with the name of its type, and Load compares that name with
 * the type asked for. Tests without an engine call Flush or open a second store to see the file,
 * while the framed tests tie the store to an engine, whose frame ends hand the text to a writer
 * thread. Errors are read back through LogCapture, so their wording is part of what is tested.
 */
#include "engine/services/SaveStore.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestSupport.h"

using namespace Eng;

namespace {

// A file that cannot be opened gives an empty string, so a missing file and an empty one look
// alike to the callers.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

// Each test gets its own temporary folder, so no save file is shared between tests.
struct Fixture : ::testing::Test {
    TestSupport::TempDir dir;
    SaveStoreOptions Options() const { return SaveStoreOptions{dir.path()}; }
    std::filesystem::path File() const { return dir.path() / "SaveFile.json"; }
};

using SaveStoreTest = Fixture;

}  // namespace

TEST_F(SaveStoreTest, ValuesReadBackFromTheFileInAnotherStore) {
    // A leap day with seconds, so that a date that loses a part or is shifted on the way does not
    // compare equal.
    const DateTime when(2024, 2, 29, 23, 59, 58);
    {
        SaveStore store(Options());
        store.Save("Level", 12);
        store.Save("Music", false);
        store.Save("Bias", 0.25f);
        store.Save("SoftCurrencyAmount", 1234567.0);
        store.Save("LastRunAppVersion", std::string("1.2.3"));
        // 2 to the power of 40 does not fit in 32 bits, so a value narrowed to int on the way
        // would come back changed.
        store.Save("Big", std::int64_t{1} << 40);
        store.Save("When", when);
        store.Save("Indexes", std::vector<int>{3, 1, 2});
        store.Save("Amounts", std::map<std::string, int>{{"speed", 2}, {"magnet", 0}});
        store.Save("Absent", std::optional<std::vector<int>>{});
    }
    // The first store is gone, so everything below has to come from the file.
    SaveStore store(Options());
    EXPECT_EQ(store.Load("Level", 0), 12);
    EXPECT_EQ(store.Load("Music", true), false);
    EXPECT_EQ(store.Load("Bias", 1.0f), 0.25f);
    EXPECT_EQ(store.Load("SoftCurrencyAmount", 0.0), 1234567.0);
    EXPECT_EQ(store.Load<std::string>("LastRunAppVersion", ""), "1.2.3");
    EXPECT_EQ(store.Load<std::int64_t>("Big", 0), std::int64_t{1} << 40);
    EXPECT_EQ(store.Load("When", DateTime::MinValue()), when);
    EXPECT_EQ(store.Load("Indexes", std::vector<int>{}), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ((store.Load("Amounts", std::map<std::string, int>{})), (std::map<std::string, int>{{"speed", 2}, {"magnet", 0}}));
    // The default here holds a list, so getting nullopt proves that the stored absence was read
    // and not replaced by the default.
    EXPECT_EQ(store.Load("Absent", std::optional<std::vector<int>>{{9}}), std::nullopt);
}

// Reading has no side effect: the default is returned without being stored under the key, and no
// file appears.
TEST_F(SaveStoreTest, MissingKeyGivesTheDefaultAndWritesNothing) {
    SaveStore store(Options());
    EXPECT_EQ(store.Load("Level", 7), 7);
    EXPECT_FALSE(store.HasKey("Level"));
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(SaveStoreTest, FileNamesEachValuesType) {
    SaveStore store(Options());
    store.Save("Level", 3);
    store.Save("Indexes", std::vector<int>{1});
    store.Flush();
    const auto document = nlohmann::json::parse(ReadText(File()));
    // The stored form is an object with "__type" and "value"; the name in "__type" is what a later
    // Load checks.
    EXPECT_EQ(document["Level"], (nlohmann::json{{"__type", "int"}, {"value", 3}}));
    EXPECT_EQ(document["Indexes"]["__type"], "List<int>");
}

TEST_F(SaveStoreTest, WrongTypeUnderAKeyThrowsNamingKeyAndFile) {
    SaveStore store(Options());
    // A present key of another type is an error, unlike a missing key, which gives the default.
    // The message names both types, and the stored string stays readable afterwards.
    store.Save("Level", std::string("twelve"));
    try {
        (void)store.Load("Level", 0);
        FAIL() << "no error";
    } catch (const SaveStoreError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Key \"Level\" in \"" + File().string() + "\" holds a value of type \"string\", not \"int\".");
    }
    EXPECT_EQ(store.Load<std::string>("Level", ""), "twelve");  // nothing was lost
}

TEST_F(SaveStoreTest, ValueOfTheRightNameButBadShapeThrows) {
    // Two kinds of damage inside valid JSON: an int entry whose value is text, and an entry
    // without the type and value form. Both throw on Load, and neither makes the file as a whole
    // count as corrupt.
    WriteText(File(), R"({"Level": {"__type": "int", "value": "x"}, "Odd": 5})");
    SaveStore store(Options());
    EXPECT_THROW((void)store.Load("Level", 0), SaveStoreError);
    try {
        (void)store.Load("Odd", 0);
        FAIL() << "no error";
    } catch (const SaveStoreError& e) {
        EXPECT_EQ(std::string(e.what()), "Key \"Odd\" in \"" + File().string() + "\" is not a stored value.");
    }
    // Rewriting the file keeps what it could not read.
    store.Save("Music", true);
    // The file is written out with a new key beside the two bad entries, which must come through
    // unchanged.
    store.Flush();
    const auto document = nlohmann::json::parse(ReadText(File()));
    EXPECT_EQ(document["Odd"], 5);
    EXPECT_EQ(document["Level"]["value"], "x");
}

TEST_F(SaveStoreTest, CorruptFileIsKeptAsideAndDefaultsApply) {
    // Nested too deep to be written out again without overflowing the stack.
    const std::string deep = "{\"D\":" + std::string(50000, '[') + std::string(50000, ']') + "}";
    // A text cut off in the middle, an empty file, a root that is not an object, and nesting 50000
    // deep. All four are treated alike: moved aside, logged once and replaced by defaults.
    for (const std::string& broken :
         {std::string("{\"Level\": {\"__type\": \"int\", \"val"), std::string(), std::string("[1, 2]"), deep}) {
        // Only the start of the text labels a failure, since the nested case is over 100000
        // characters long.
        SCOPED_TRACE(broken.substr(0, 40));
        TestSupport::TempDir folder;
        const auto file = folder.path() / "SaveFile.json";
        WriteText(file, broken);
        SaveStore store(SaveStoreOptions{folder.path()});
        // Capturing begins after the store is constructed and still gets the error, because the
        // file is read on first use and not in the constructor.
        LogCapture log;
        EXPECT_EQ(store.Load("Level", 5), 5);
        const auto aside = folder.path() / "SaveFile.json.corrupt";
        EXPECT_EQ(log.Messages(LogType::Error),
                  std::vector<std::string>{"Save file \"" + file.string() + "\" is not a valid JSON save file; it was kept as \"" +
                                           aside.string() + "\" and saved values start from their defaults."});
        EXPECT_EQ(ReadText(aside), broken);
        store.Save("Level", 6);
        store.Flush();
        // Writing the new save file leaves the copy set aside as it was, so the player's old data
        // can still be looked at.
        EXPECT_EQ(ReadText(aside), broken);
        EXPECT_EQ(SaveStore(SaveStoreOptions{folder.path()}).Load("Level", 0), 6);
    }
}

// With ".corrupt" already taken, the next damaged file goes to ".corrupt.1", so the earliest copy
// is never overwritten.
TEST_F(SaveStoreTest, SecondCorruptFileDoesNotReplaceTheFirst) {
    WriteText(File().string() + ".corrupt", "first");
    WriteText(File(), "second");
    LogCapture log;
    SaveStore store(Options());
    store.Save("Level", 1);
    EXPECT_EQ(ReadText(File().string() + ".corrupt"), "first");
    EXPECT_EQ(ReadText(File().string() + ".corrupt.1"), "second");
}

TEST_F(SaveStoreTest, BackupCopiesTheFileAsItIsOnDisk) {
    SaveStore store(Options());
    store.Save("Level", 4);
    ASSERT_TRUE(store.Backup());
    // Saved after the backup, so the copy must still hold 4. No Flush was needed before Backup for
    // the first value to be in it.
    store.Save("Level", 5);
    EXPECT_EQ(store.backupPath(), dir.path() / "SaveFile.json.bak");
    // The backup is itself a save file: a store given its name reads it directly.
    EXPECT_EQ(SaveStore(SaveStoreOptions{dir.path(), "SaveFile.json.bak"}).Load("Level", 0), 4);
}

TEST_F(SaveStoreTest, BackupWithoutAFileWarnsAndMakesNone) {
    SaveStore store(Options());
    LogCapture log;
    EXPECT_FALSE(store.Backup());
    EXPECT_EQ(log.Messages(LogType::Warning),
              std::vector<std::string>{"Save file \"" + File().string() + "\" does not exist; no backup made."});
    EXPECT_FALSE(std::filesystem::exists(store.backupPath()));
}

// An alias registry is asked before the built-in type names, in both directions: type to name when
// saving, name to type when loading. Answering false hands the question back, which is why "Level"
// is still stored as "int".
TEST_F(SaveStoreTest, AliasRegistryNamesAndResolvesFirst) {
    struct Record {
        int level = 1;
        void SaveFields(SaveFieldVisitor& f) { f.Field("_level", level); }
    };
    struct Aliases final : ISaveTypeAliases {
        bool TryGetAliasTypeString(TypeKey type, std::string& name) override {
            if (type != TypeKey::Of<Record>()) return false;
            name = "[A]Rec";
            return true;
        }
        bool TryGetAliasType(std::string_view name, TypeKey& type) override {
            if (name != "[A]Rec") return false;
            type = TypeKey::Of<Record>();
            return true;
        }
    } aliases;
    // The registry is set for the whole process and is passed by address, so it must be cleared
    // again before the local object goes out of scope.
    SaveTypeNames::SetAliases(&aliases);
    SaveStore store(Options());
    auto record = std::make_shared<Record>();
    record->level = 9;
    store.Save("Rec", record);
    store.Save("Level", 2);
    store.Flush();
    const auto document = nlohmann::json::parse(ReadText(File()));
    EXPECT_EQ(document["Rec"], (nlohmann::json{{"__type", "[A]Rec"}, {"value", {{"_level", 9}}}}));
    EXPECT_EQ(document["Level"]["__type"], "int");
    EXPECT_EQ(SaveStore(Options()).Load("Rec", std::shared_ptr<Record>{})->level, 9);
    SaveTypeNames::SetAliases(nullptr);
}

// A float reaches about 3.4e38, so 1e39 does not fit. How much falls back depends on the place: a
// lone value or a whole list gives the default passed to Load, while in a record only the field
// concerned keeps its own default.
TEST_F(SaveStoreTest, AFloatBeyondItsRangeIsLoggedAndGivesTheDefault) {
    struct Record {
        float bias = 0.5f;
        int level = 1;
        void SaveFields(SaveFieldVisitor& f) { f.Field("_bias", bias), f.Field("_level", level); }
    };
    // Dumped as JSON so that the type name is quoted and escaped before it is pasted into the text
    // below.
    const std::string recordType = nlohmann::json(SaveValueTraits<std::shared_ptr<Record>>::Name()).dump();
    WriteText(File(), R"({"Bias": {"__type": "float", "value": 1e39},
                          "Biases": {"__type": "List<float>", "value": [1, -1e39]},
                          "Rec": {"__type": )" +
                          recordType + R"(, "value": {"_bias": 1e39, "_level": 7}}})");
    SaveStore store(Options());
    LogCapture log;
    EXPECT_EQ(store.Load("Bias", 0.25f), 0.25f);
    // One element out of range rejects the list; the valid 1 beside it is not kept.
    EXPECT_EQ(store.Load("Biases", std::vector<float>{2}), std::vector<float>{2});
    const auto record = store.Load("Rec", std::shared_ptr<Record>{});
    ASSERT_NE(record, nullptr);
    // The field keeps 0.5 from the record's initialiser, and the valid level of 7 beside it is
    // still read.
    EXPECT_EQ(record->bias, 0.5f);
    EXPECT_EQ(record->level, 7);
    const std::string where = "Key \"Bias\" in \"" + File().string() + "\"";
    EXPECT_EQ(log.Messages(LogType::Warning),
              (std::vector<std::string>{
                  where + " can't be read as \"float\": 1e+39 is beyond the range of float; the default is used.",
                  "Key \"Biases\" in \"" + File().string() +
                      "\" can't be read as \"List<float>\": -1e+39 is beyond the range of float; the default is used.",
                  "Saved field \"_bias\": 1e+39 is beyond the range of float; it keeps its default."}));
}

// Saves made while the store keeps to an engine's frames.
struct FramedSaveStoreTest : Fixture {
    FramedSaveStoreTest() { store.KeepToFramesOf(engine); }
    int OnDisk() const {
        // Parses without exceptions, because the writer may not have produced the file yet:
        // missing or incomplete text gives a value that is no object, and the result is -1.
        const auto document = nlohmann::json::parse(ReadText(File()), nullptr, false);
        return document.is_object() && document.contains("Level") ? document["Level"]["value"].get<int>() : -1;
    }
    // The writer works on its own: wait (a while at most) for the file to reach `level`.
    bool ReachesOnItsOwn(int level) const {
        // At most 500 waits of 10 ms, about 5 s. The loop ends as soon as the level is there, and
        // the last read decides.
        for (int i = 0; i < 500 && OnDisk() != level; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return OnDisk() == level;
    }
    // The engine is declared before the store, so the store is destroyed first, while the engine
    // it is tied to still exists.
    Engine engine;
    SaveStore store{Options()};
};

TEST_F(FramedSaveStoreTest, SavesOfAFrameAreWrittenOnceItEndsAndReadAtOnce) {
    for (int level = 1; level <= 100; ++level) store.Save("Level", level);
    // Served from memory: the latest of the hundred saves is visible although no file exists yet.
    EXPECT_EQ(store.Load("Level", 0), 100);
    // Gives the writer thread time to act, so that a write made too early would be caught by the
    // next check.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing is written before the frame ends";
    engine.Step(0.02);
    EXPECT_TRUE(ReachesOnItsOwn(100));

    store.Save("Level", 101);
    Application::Quit();
    engine.Step(0.02);
    // Read without waiting: the step that handles the quit returns only after the write is
    // finished, unlike an ordinary frame, which leaves it to the writer.
    EXPECT_EQ(OnDisk(), 101) << "the frame of a quit ends once the file is on disk";
}

TEST_F(FramedSaveStoreTest, AnUnloadedSceneWritesAtOnceAndTheStoreWritesWhatIsLeftWhenItDies) {
    Scene* scene = engine.CreateScene("Level");
    engine.CreateScene("Other");
    store.Save("Level", 3);
    // No Step follows, so it is the unloading itself that sends the save to the writer.
    engine.UnloadScene(scene);
    EXPECT_TRUE(ReachesOnItsOwn(3));

    auto dying = std::make_unique<SaveStore>(Options());
    dying->KeepToFramesOf(engine);
    dying->Save("Level", 4);
    // Neither a frame end nor a Flush comes before this, so the destructor has to write the
    // pending value and wait for it; the file is read straight afterwards.
    dying.reset();
    EXPECT_EQ(OnDisk(), 4);
}

TEST_F(SaveStoreTest, AFailedWriteIsLoggedOnTheCallersThread) {
    // A file where the store's folder should be: every write fails.
    const auto folder = dir.path() / "taken";
    // An ordinary file now occupies the folder's path, so nothing can be created beneath it.
    WriteText(folder, "");
    const auto file = folder / "SaveFile.json";
    LogCapture log;
    {
        SaveStore store(SaveStoreOptions{folder});
        store.Save("Level", 1);
        store.Flush();
        EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);
    }
    // Still one after the store has died: its destructor does not report the same failure a second
    // time.
    ASSERT_EQ(log.Messages(LogType::Error).size(), 1u);
    // Compares only the beginning, because the reason after the colon may differ from system to
    // system.
    EXPECT_EQ(log.Messages(LogType::Error)[0].rfind("Save file \"" + file.string() + "\" could not be written: ", 0), 0u)
        << log.Messages(LogType::Error)[0];
}

TEST_F(SaveStoreTest, AWriteThatFailsOnTheWriterThreadReachesTheLogAtAFrameEnd) {
    const auto folder = dir.path() / "taken";
    WriteText(folder, "");
    const auto file = folder / "SaveFile.json";
    LogCapture log;
    Engine engine;
    SaveStore store(SaveStoreOptions{folder});
    store.KeepToFramesOf(engine);
    store.Save("Level", 1);
    engine.Step(0.02);  // hands the text to the writer
    for (int i = 0; i < 500 && log.Messages(LogType::Error).empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The writer thread does not log by itself; each further frame gives the store a chance to
        // report the failure on the thread that steps the engine.
        engine.Step(0.02);
    }
    ASSERT_EQ(log.Messages(LogType::Error).size(), 1u) << "no flush: a later frame reports it";
    EXPECT_EQ(log.Messages(LogType::Error)[0].rfind("Save file \"" + file.string() + "\" could not be written: ", 0), 0u);
    // Another frame and an explicit Flush must not bring the same failure up again.
    engine.Step(0.02);
    store.Flush();
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u) << "reported once";
}
