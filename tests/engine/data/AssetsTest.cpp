/*
 * Tests how JSON files under the assets root become typed objects. The fixture points the root at
 * a temporary folder. A test writes files there, loads them by key through Assets, or through
 * Resources for keys below "resources", and compares the fields and the captured log. The cache is
 * shared by the whole process, so tests that rewrite a file under the same key unload it first or
 * check that the old object comes back. The remaining tests cover error texts, keys that are
 * refused, cycles and mounted folders.
 */
#include "engine/data/Assets.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/ProcessState.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/engine/data/FieldKinds.h"

namespace {

using Eng::Assets;
using Eng::FieldVisitor;
using Eng::LogCapture;
using Eng::LogType;
using Eng::Resources;
using namespace DataTest;

using AssetsTest = DataTest::AssetsFixture;

TEST_F(AssetsTest, ReadsEveryFieldKind) {
    Write("data/Boosters/Speed", R"({"amount": 3})");
    Write("resources/Settings/KindsSettings", R"({
        "flag": true, "count": -12, "big": 9007199254740993, "ratio": 0.25, "money": 1e12,
        "label": "Precinct", "v2": [1, 2], "cell": [3, -4], "v3": [1.5, 2.5, 3.5], "v4": [1, 2, 3, 4],
        "rotation": [0, 90, 0], "tint": "#FF800040", "level": {"asset": "levels/Level01"},
        "speed": "Fast", "unnamed": 1,
        "entry": {"id": "a", "offset": [5, 6]},
        "entries": [{"id": "b"}, {"offset": [7, 8]}],
        "numbers": [], "switches": [true, false, true], "grid": [[1], [2, 3]],
        "booster": {"asset": "data/Boosters/Speed"}
    })");
    LogCapture log;
    // The key is relative to the "resources" folder and has no extension, so this reads
    // resources/Settings/KindsSettings.json.
    auto s = Resources::Load<KindsSettings>("Settings/KindsSettings");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(s->flag);
    EXPECT_EQ(s->count, -12);
    // This is 2^53 + 1, which a double cannot hold, so the check fails if whole numbers pass
    // through floating point on the way.
    EXPECT_EQ(s->big, 9007199254740993LL);
    EXPECT_FLOAT_EQ(s->ratio, 0.25f);
    EXPECT_DOUBLE_EQ(s->money, 1e12);
    EXPECT_EQ(s->label, "Precinct");
    EXPECT_EQ(s->v2, Eng::Vector2(1, 2));
    EXPECT_EQ(s->cell, Eng::Vector2Int(3, -4));
    EXPECT_EQ(s->v3, Eng::Vector3(1.5f, 2.5f, 3.5f));
    EXPECT_EQ(s->v4, Eng::Vector4(1, 2, 3, 4));
    EXPECT_EQ(s->rotation, Eng::Quaternion::Euler(0, 90, 0));
    // "#FF800040" holds red, green, blue and alpha in pairs of hex digits: FF is 255, 80 is 128,
    // 00 is 0 and 40 is 64, each divided by 255.
    EXPECT_FLOAT_EQ(s->tint.r, 1.0f);
    EXPECT_FLOAT_EQ(s->tint.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(s->tint.b, 0.0f);
    EXPECT_FLOAT_EQ(s->tint.a, 64 / 255.0f);
    EXPECT_EQ(s->level, Eng::AssetRef("levels/Level01"));
    EXPECT_EQ(s->speed, Speed::Fast);
    EXPECT_EQ(s->unnamed, Unnamed::One);
    EXPECT_EQ(s->entry.id, "a");
    EXPECT_EQ(s->entry.offset, Eng::Vector2(5, 6));
    ASSERT_EQ(s->entries.size(), 2u);
    EXPECT_EQ(s->entries[0].id, "b");
    EXPECT_EQ(s->entries[0].offset, Eng::Vector2(0, 1));  // element defaults come from the element type
    EXPECT_EQ(s->entries[1].id, "none");
    EXPECT_EQ(s->entries[1].offset, Eng::Vector2(7, 8));
    EXPECT_TRUE(s->numbers.empty());
    EXPECT_EQ(s->switches, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(s->grid, (std::vector<std::vector<float>>{{1}, {2, 3}}));
    ASSERT_NE(s->booster, nullptr);
    EXPECT_EQ(s->booster->amount, 3);
    // A shared asset is one instance, whoever loads it.
    EXPECT_EQ(s->booster, Assets::Load<Booster>("data/Boosters/Speed"));
}

TEST_F(AssetsTest, OtherColourAndEnumSpellings) {
    Write("c", R"({"tint": [0.5, 0.25, 1], "speed": 5, "unnamed": 0})");
    auto s = Assets::Load<KindsSettings>("c");
    ASSERT_NE(s, nullptr);
    // A colour of three numbers gets an alpha of 1.
    EXPECT_EQ(s->tint, Eng::Color(0.5f, 0.25f, 1, 1));
    // An enum with names also takes the number of one of its values: 5 reads as Fast, while the
    // table of malformed files shows 1 being refused.
    EXPECT_EQ(s->speed, Speed::Fast);
}

TEST_F(AssetsTest, FieldsMissingFromTheFileKeepTheirCodeDefaults) {
    Write("resources/Settings/KindsSettings", R"({"count": 3, "entry": {"id": "x"}, "level": null})");
    auto s = Resources::Load<KindsSettings>("Settings/KindsSettings");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->count, 3);
    EXPECT_FALSE(s->flag);
    EXPECT_FLOAT_EQ(s->ratio, 0.5f);
    EXPECT_EQ(s->label, "default");
    EXPECT_EQ(s->entry.id, "x");
    // A nested object is filled field by field: `id` comes from the file, and the `offset` it
    // leaves out keeps the default of Entry.
    EXPECT_EQ(s->entry.offset, Eng::Vector2(0, 1));
    // A missing list keeps its default of one 9. An empty array in the file is different: it
    // clears the list, as the first test shows.
    EXPECT_EQ(s->numbers, std::vector<int>{9});
    EXPECT_FALSE(s->level.IsValid());
    EXPECT_EQ(s->booster, nullptr);
}

TEST_F(AssetsTest, MalformedFilesLogOneErrorNamingFileAndFieldAndLoadNothing) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each case breaks one rule and gives the text that follows the file name. Paths into nested
    // values use dots and indices from zero, so "entries[1].offset" is the offset of the second
    // entry. A vector with one bad number is reported as a whole, without an index into it.
    const Case cases[] = {
        {R"({"count": 1.5})", "KindsSettings, field 'count': expected a whole number from -2147483648 to 2147483647, found 1.5"},
        {R"({"count": 3000000000})", "KindsSettings, field 'count': expected a whole number from -2147483648 to 2147483647, found 3000000000"},
        {R"({"flag": 1})", "KindsSettings, field 'flag': expected true or false, found 1"},
        {R"({"ratio": "fast"})", R"(KindsSettings, field 'ratio': expected a number, found "fast")"},
        {R"({"label": null})", "KindsSettings, field 'label': expected a string, found null"},
        {R"({"v3": [1, 2]})", "KindsSettings, field 'v3': expected [x, y, z], found an array"},
        {R"({"cell": [1, 2.5]})", "KindsSettings, field 'cell': expected [x, y] in whole numbers, found an array"},
        {R"({"rotation": {"y": 90}})", "KindsSettings, field 'rotation': expected Euler angles [x, y, z], found an object"},
        {R"({"tint": "#GG0000"})", R"(KindsSettings, field 'tint': expected [r, g, b], [r, g, b, a], "#RRGGBB" or "#RRGGBBAA", found "#GG0000")"},
        {R"({"level": "levels/Level01"})", R"(KindsSettings, field 'level': expected {"asset": "key"} or null, found "levels/Level01")"},
        {R"({"speed": "Medium"})", R"(KindsSettings, field 'speed': expected one of Slow, Fast, found "Medium")"},
        {R"({"speed": 1})", "KindsSettings, field 'speed': expected one of Slow, Fast, found 1"},
        {R"({"entries": [{"id": "a"}, {"offset": [1, "2"]}]})", "KindsSettings, field 'entries[1].offset': expected [x, y], found an array"},
        {R"({"grid": [[1], [2, true]]})", "KindsSettings, field 'grid[1][1]': expected a number, found true"},
        {R"({"entries": {"id": "a"}})", "KindsSettings, field 'entries': expected an array, found an object"},
        {R"({"entry": {"idd": "a"}})", "KindsSettings, field 'entry.idd': not a field of Entry"},
        {R"({"cuont": 3})", "KindsSettings, field 'cuont': not a field of KindsSettings"},
        {R"({"booster": {"asset": "data/Nothing"}})", "KindsSettings, field 'booster': no asset 'data/Nothing'"},
        {R"([1, 2])", "KindsSettings: expected an object, found an array"},
        {R"({"count": 1,})", "invalid JSON: parse error at line 1, column 13: syntax error while parsing object key - unexpected '}'; expected string literal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Write("resources/K", c.json);
        // The cases share one key, so the cache is emptied to make sure that the file just written
        // is the one read.
        Assets::UnloadAll();
        LogCapture log;
        EXPECT_EQ(Resources::Load<KindsSettings>("K"), nullptr);
        const std::string expected = std::string("Cannot load 'resources/K.json': ") + c.error;
        // All entries are compared and not just the errors, so a stray warning or a second message
        // fails the case too.
        EXPECT_EQ(log.Entries(), (std::vector<Eng::LogEntry>{{LogType::Error, expected}}));
    }
}

TEST_F(AssetsTest, AnErrorInsideASharedAssetNamesBothFiles) {
    Write("data/B", R"({"amount": "many"})");
    // The inner failure becomes the reason given by the outer one. The result is a single entry
    // that leads from a.json through its `booster` field to the bad `amount` in data/B.json.
    Write("a", R"({"booster": {"asset": "data/B"}})");
    LogCapture log;
    EXPECT_EQ(Assets::Load<KindsSettings>("a"), nullptr);
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"Cannot load 'a.json': KindsSettings, field 'booster': Cannot load 'data/B.json': "
                                       "Booster, field 'amount': expected a whole number from -2147483648 to "
                                       "2147483647, found \"many\""});
}

TEST_F(AssetsTest, EveryJsonErrorIsTheOneClearError) {
    struct Case {
        std::string json;
        std::string error;
    };
    // These fail in the parser, before a field is looked at, so the messages name no type or
    // field. 1e400 is too large even for a double, and 600 nested arrays pass the limit of 512.
    const Case cases[] = {
        {R"({"money": 1e400})", "invalid JSON: number overflow parsing '1e400'"},
        {R"({"grid": [[-1e400]]})", "invalid JSON: number overflow parsing '-1e400'"},
        {R"({"grid": )" + std::string(600, '[') + std::string(600, ']') + "}",
         "invalid JSON: values nest more than 512 levels deep"},
    };
    for (const Case& c : cases) {
        // Shortens the trace, since the nested case is more than 1200 characters long.
        SCOPED_TRACE(c.json.substr(0, 40));
        Write("resources/K", c.json);
        Assets::UnloadAll();
        LogCapture log;
        EXPECT_EQ(Resources::Load<KindsSettings>("K"), nullptr);
        EXPECT_EQ(log.Entries(),
                  (std::vector<Eng::LogEntry>{{LogType::Error, "Cannot load 'resources/K.json': " + c.error}}));
    }
}

TEST_F(AssetsTest, AFloatBeyondItsRangeIsLoggedAndTheFieldKeepsItsDefault) {
    // A float ends near 3.4e38, so 1e39 and 3.5e38 are too large for one but fit a double. Such a
    // value is valid JSON, and so it costs a warning and not the whole asset.
    Write("f", R"({"ratio": 1e39, "v3": [1, -1e39, 0], "tint": [3.5e38, 0, 0], "grid": [[1, 1e39]], "money": 1e39})");
    LogCapture log;
    const auto s = Assets::Load<KindsSettings>("f");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ratio, 0.5f);
    // One number out of range rejects the whole vector: x does not become 1 while y keeps its
    // default.
    EXPECT_EQ(s->v3, Eng::Vector3());
    EXPECT_EQ(s->tint, Eng::Color());
    // In a list the elements stand alone: the 1 is kept, and the element that could not be read
    // stays at zero.
    EXPECT_EQ(s->grid, (std::vector<std::vector<float>>{{1, 0}}));
    EXPECT_EQ(s->money, 1e39) << "a double field holds it";
    const std::string kept = " is beyond the range of a float; the field keeps its value";
    EXPECT_EQ(log.Messages(LogType::Warning),
              (std::vector<std::string>{"In 'f.json': KindsSettings, field 'ratio': 1e+39" + kept,
                                        "In 'f.json': KindsSettings, field 'v3': -1e+39" + kept,
                                        "In 'f.json': KindsSettings, field 'tint': 3.5e+38" + kept,
                                        "In 'f.json': KindsSettings, field 'grid[0][1]': 1e+39" + kept}));
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}

TEST_F(AssetsTest, KeysThatCouldLeadOutsideTheRootAreRefused) {
    TestSupport::TempDir outside;
    // A real file is placed outside the root, so a loader that followed the key there would find
    // something to load.
    std::ofstream(outside.path() / "x.json") << R"({"amount": 6})";
    const std::string sibling = "../" + outside.path().filename().string() + "/x";
    // The keys are a step up at the start, an absolute path, a step up in the middle ("a/../" and
    // the rest, as substr(2) drops the leading dots), a "." step and an empty step.
    const std::string keys[] = {sibling, (outside.path() / "x").string(), "a/.." + sibling.substr(2), "./b", "a//b"};
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        LogCapture log;
        EXPECT_EQ(Assets::Load<Booster>(key), nullptr);
        // Exists answers false without logging an error, so the one message checked next comes
        // from Load.
        EXPECT_FALSE(Assets::Exists(key));
        EXPECT_EQ(log.Messages(LogType::Error),
                  std::vector<std::string>{"asset key '" + key + "' is not a path inside the assets folder"});
    }
    // A key inside a file goes through the same check as a key given in code, and the refusal is
    // reported as an error of the field that holds it.
    Write("a", R"({"booster": {"asset": ")" + sibling + R"("}})");
    LogCapture log;
    EXPECT_EQ(Assets::Load<KindsSettings>("a"), nullptr);
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"Cannot load 'a.json': KindsSettings, field 'booster': asset key '" + sibling +
                                       "' is not a path inside the assets folder"});
}

// Refers to its own type, so that two files of it can form a ring.
struct Loop {
    std::shared_ptr<Loop> next;
    void Fields(FieldVisitor& v) { v.Field("next", next); }
};

TEST_F(AssetsTest, AnAssetThatRefersBackToItselfIsAnError) {
    Write("x", R"({"next": {"asset": "y"}})");
    Write("y", R"({"next": {"asset": "x"}})");
    LogCapture log;
    // Loading x starts y, and y asks for x while x is still being loaded. Without a check for this
    // the two would load each other until the stack ran out.
    EXPECT_EQ(Assets::Load<Loop>("x"), nullptr);
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"Cannot load 'x.json': Loop, field 'next': Cannot load 'y.json': Loop, field "
                                       "'next': asset 'x' refers back to itself"});
}

TEST_F(AssetsTest, LoadedAssetsAreCachedAndMissingOrBrokenOnesAreRetried) {
    LogCapture log;
    EXPECT_EQ(Resources::Load<Booster>("Settings/Booster"), nullptr);
    EXPECT_TRUE(log.Entries().empty());  // a missing asset is not an error of its own

    // The failed lookup above was not remembered, so the file is read now. It is broken, which
    // does log an error, and that failure is not remembered either.
    Write("resources/Settings/Booster", R"({"amount": "x"})");
    EXPECT_EQ(Resources::Load<Booster>("Settings/Booster"), nullptr);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1u);

    Write("resources/Settings/Booster", R"({"amount": 4})");
    auto first = Resources::Load<Booster>("Settings/Booster");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->amount, 4);

    Write("resources/Settings/Booster", R"({"amount": 5})");
    // The file has changed on disk, but a loaded asset comes from the cache until it is unloaded.
    EXPECT_EQ(Resources::Load<Booster>("Settings/Booster"), first);
    // Unload takes the full key, with the "resources/" that Resources::Load adds by itself.
    Assets::Unload("resources/Settings/Booster");
    auto reloaded = Resources::Load<Booster>("Settings/Booster");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->amount, 5);
    EXPECT_EQ(first->amount, 4);  // holders keep what they have
}

TEST_F(AssetsTest, OneKeyCannotBeTwoTypes) {
    Write("b", R"({"amount": 2})");
    ASSERT_NE(Assets::Load<Booster>("b"), nullptr);
    LogCapture log;
    // The cached object is a Booster, and handing it out as an Entry would misread its memory, so
    // the type is compared before the object is returned.
    EXPECT_EQ(Assets::Load<Entry>("b"), nullptr);
    EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>{"asset 'b' is already loaded as Booster, not as Entry"});
}

// A test suite keeps its own level and templates beside its code, under a key prefix.
TEST_F(AssetsTest, AMountedFolderServesTheKeysOfItsPrefixUntilTheProcessResets) {
    Write("suite/data/Speed", R"({"amount": 1})");  // the root's own file of that key
    TestSupport::TempDir mounted;
    std::filesystem::create_directories(mounted.path() / "data");
    std::ofstream(mounted.path() / "data" / "Speed.json") << R"({"amount": 7})";
    std::ofstream(mounted.path() / "data" / "Slow.json") << R"({"amount": 2})";

    Assets::Mount("suite", mounted.path());
    // The prefix is cut from the key and the rest is looked up in the mounted folder, so
    // "suite/data/Speed" becomes data/Speed.json there and hides the root's own file.
    EXPECT_EQ(Assets::PathOf("suite/data/Speed"), mounted.path() / "data" / "Speed.json");
    EXPECT_EQ(Assets::PathOf("suites/data/Speed"), Assets::Root() / "suites/data/Speed.json") << "a whole name only";
    ASSERT_NE(Assets::Load<Booster>("suite/data/Speed"), nullptr);
    EXPECT_EQ(Assets::Load<Booster>("suite/data/Speed")->amount, 7);
    EXPECT_TRUE(Assets::Exists("suite/data/Slow"));
    // The listing gives full keys with the prefix, in name order and not in the order the files
    // were written.
    EXPECT_EQ(Assets::KeysIn("suite/data"), (std::vector<std::string>{"suite/data/Slow", "suite/data/Speed"}));

    // An empty path removes the mount. The root's file with amount 1 shows again, although the
    // mounted one with 7 had been loaded under the same key.
    Assets::Mount("suite", {});
    EXPECT_EQ(Assets::Load<Booster>("suite/data/Speed")->amount, 1) << "unmounted, and the cache dropped";
    Assets::Mount("suite", mounted.path());
    // Possible here because this fixture has no engine: the process reset throws while one runs.
    Eng::ProcessState::Reset();
    EXPECT_FALSE(Assets::Exists("suite/data/Slow")) << "the reset takes the mount away";
}

// Uses no fixture, since the fixture would replace the very root that is being checked.
TEST(AssetsRootTest, DefaultsToTheAssetsFolderTheTestsArePointedAt) {
    EXPECT_EQ(Assets::Root(), TestSupport::AssetsRoot());
    EXPECT_EQ(Assets::PathOf("resources/Settings/GameCoreSettings"),
              TestSupport::AssetsRoot() / "resources/Settings/GameCoreSettings.json");
}

}  // namespace
