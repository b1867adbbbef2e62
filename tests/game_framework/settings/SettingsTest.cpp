/*
 * Checks where settings get their values: from defaults in code, from JSON assets under
 * resources/Settings and from overrides set at run time. Tests on the fixture get an assets root
 * of their own and write the assets they need into it, while the others build the objects in code
 * and need no files. Loaded settings are kept, so it matters whether a file is written before or
 * after the first read, and a test that reloads a rewritten asset unloads the old one first.
 */
#include "game_framework/settings/EmojiIconsSettings.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/settings/JoystickSettings.h"
#include "game_framework/settings/SlideControlSettings.h"

#include "engine/core/Debug.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace OrvikCore::Game;
using Eng::LogCapture;
using Eng::LogType;

namespace {

// Points the assets root at a fresh folder for one test.
struct SettingsTest : ::testing::Test {
    TestSupport::TempDir dir;
    SettingsTest() { Eng::Assets::SetRoot(dir.path()); }
    // Puts the text where a load of "Settings/" plus the name looks for it, and replaces an
    // earlier file of that name. The stream is a temporary that closes at the end of its
    // statement, so the file is complete on return.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto path = dir.path() / "resources" / "Settings" / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path;
    }
};

// The asset is looked up under the name of this class, so renaming the class means renaming the
// file that the test writes.
class LazyTestSettings : public Settings<LazyTestSettings> {
public:
    int speed = 3;
    void Fields(Eng::FieldVisitor& v) { v.Field("speed", speed); }
};

// Wraps a single config as an asset, so that its platform fields can be read from JSON without a
// full settings class.
struct DecoupledAsset {
    IntPlatformDecoupledConfig value{1};
    void Fields(Eng::FieldVisitor& v) { v.Field("value", value); }
};

}  // namespace

TEST_F(SettingsTest, DecoupledValueOverrideBeatsPlatformBeatsCommon) {
    struct Case {
        bool decoupled;
        bool useOverride;
        int expected;
    };
    // common 1, android 2 (ios 7 and webgl 8 are never read), override 3
    const Case cases[] = {{false, false, 1}, {true, false, 2}, {false, true, 3}, {true, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "decoupled " << c.decoupled << " override " << c.useOverride);
        Write("Decoupled", std::string(R"({"value": {"_commonValue": 1, "_androidValue": 2, "_iosValue": 7, )") +
                               R"("_webGlValue": 8, "_decoupled": )" + (c.decoupled ? "true" : "false") + "}}");
        // Each pass rewrites the same file, so the asset of the pass before has to be dropped for
        // the new _decoupled flag to be read.
        Eng::Assets::UnloadAll();
        auto asset = Eng::Resources::Load<DecoupledAsset>("Settings/Decoupled");
        ASSERT_TRUE(asset);
        if (c.useOverride) asset->value.SetRuntimeValue(3);
        EXPECT_EQ(asset->value.value(), c.expected);
        asset->value.ResetRuntimeValue();
        // The override lies over the loaded values and does not replace them: after the reset the
        // config gives 2 when decoupled and 1 otherwise.
        EXPECT_EQ(asset->value.value(), c.decoupled ? 2 : 1);
    }
}

// An argument becomes the value on its own, with no platform values set, and the int config built
// without one starts at 0.
TEST(PlatformDecoupledConfig, ConstructorsSetTheCommonValueOrZero) {
    EXPECT_EQ(StringPlatformDecoupledConfig("1.1.0").value(), "1.1.0");
    EXPECT_EQ(IntPlatformDecoupledConfig().value(), 0);
    EXPECT_EQ(FloatPlatformDecoupledConfig(0.25f).value(), 0.25f);
}

TEST_F(SettingsTest, DefLoadsOnFirstReadFallsBackWhileMissingAndRetries) {
    const std::string path = (dir.path() / "resources" / "Settings" / "LazyTestSettings.json").string();
    {
        LogCapture log;
        EXPECT_EQ(LazyTestSettings::def().speed, 3);
        EXPECT_EQ(LazyTestSettings::def().speed, 3);
        // Two reads give one message: the missing asset is reported at the first, and the second
        // falls back to speed 3 without logging.
        EXPECT_EQ(log.Messages(LogType::Error),
                  std::vector<std::string>{"Settings asset \"Settings/LazyTestSettings\" is missing (" + path +
                                           "); its code defaults are used."});
    }
    Write("LazyTestSettings", R"({"speed": 8})");
    // The fallback is not final. This read looks for the asset again, finds the file written just
    // above and takes speed 8 from it.
    LazyTestSettings& loaded = LazyTestSettings::def();
    EXPECT_EQ(loaded.speed, 8);
    // Cached from then on: a changed file is not read again.
    Write("LazyTestSettings", R"({"speed": 9})");
    Eng::Assets::UnloadAll();
    // The same address shows that def kept its own object, even though the asset cache was emptied
    // and the file now says 9.
    EXPECT_EQ(&LazyTestSettings::def(), &loaded);
}

TEST_F(SettingsTest, GameCoreSettingsFileOverridesOnlyWhatItNames) {
    // Names a few fields in five of the groups. The checks below mix these with fields that the
    // file leaves out, which have to keep their code defaults.
    Write("GameCoreSettings", R"({
        "eventCatcher": {"type": "Sphere", "radius": 0.5},
        "levels": {"resetProgressForAppVersion": {"_commonValue": "1.1.0"}},
        "ads": {"enableInterstitial": {"_commonValue": false, "_androidValue": true, "_decoupled": true}},
        "remoteConfigs": {"configs": [{"gameKey": "abTest", "serviceKey": "ab_test_v2"}]},
        "pushNotifications": {"android": {"channelId": "main"}}
    })");
    auto settings = Eng::Resources::Load<GameCoreSettings>("Settings/GameCoreSettings");
    ASSERT_TRUE(settings);
    // The shape is given by name in the file, and exactly one of the two questions about it may be
    // answered with yes.
    EXPECT_TRUE(settings->eventCatcher.IsSphere());
    EXPECT_FALSE(settings->eventCatcher.IsRay());
    EXPECT_EQ(settings->eventCatcher.radius, 0.5f);
    EXPECT_EQ(settings->levels.resetProgressForAppVersion.value(), "1.1.0");
    // The file has a levels group but not this field. It stays at -1, because a group is filled
    // field by field and not replaced as a whole.
    EXPECT_EQ(settings->levels.resetProgressToLevel.value(), -1);
    EXPECT_TRUE(settings->levels.useTotalLevelNumWithSeasons.value());
    // The ads group is in the file as well, yet the interval it does not mention keeps its default
    // of 25.
    EXPECT_EQ(settings->ads.interstitialInterval.value(), 25);
    EXPECT_EQ(settings->ads.delayForNoThanksButtonAppear.value(), 3.0f);
    // The common value of enableInterstitial is false, but the config is decoupled and its Android
    // value is true, so this one switch turns ads on.
    EXPECT_TRUE(settings->ads.enabled());
    EXPECT_EQ(settings->uiWindows.winWindowShowDelay, 0.1f);
    EXPECT_EQ(settings->overlayScreens.interstitialOverlayScreenRestoreDuration, 1.5f);
    EXPECT_EQ(settings->internetConnectionCheck.interval.value(), 10);
    EXPECT_EQ(settings->revive.countdownSec.value(), 5.0f);
    EXPECT_EQ(settings->bonusLevels.startFrom.value(), 10);
    ASSERT_EQ(settings->remoteConfigs.configs.size(), 1u);
    EXPECT_EQ(settings->remoteConfigs.configs[0].serviceKey, "ab_test_v2");
    EXPECT_EQ(settings->pushNotifications.android.channelId, "main");
    EXPECT_FALSE(settings->pushNotifications.breloModel);
}

TEST(GameCoreSettings, AdsAreEnabledByAnyOfTheFourSwitches) {
    GameCoreSettings::Ads ads;
    EXPECT_FALSE(ads.enabled());
    // Tries the four switches one at a time. The reset at the end of a pass leaves them all off
    // again, so the next pass tests its switch alone.
    for (BoolPlatformDecoupledConfig* one :
         {&ads.enableBanner, &ads.enableInterstitial, &ads.enableRewardedVideo, &ads.enableInPlay}) {
        one->SetRuntimeValue(true);
        EXPECT_TRUE(ads.enabled());
        one->ResetRuntimeValue();
    }
    // The remote start flag is not one of the switches: turned on by itself it leaves ads
    // disabled.
    ads.startViaRemoteConfig.SetRuntimeValue(true);
    EXPECT_FALSE(ads.enabled());
}

namespace {
// Records the names of the fields a class visits, without entering groups or lists.
struct FieldNames : Eng::FieldVisitor {
    // Holds the names in the order of the visits, which is what makes the order of declaration
    // testable.
    std::vector<std::string> names;
    void Add(std::string_view name) { names.emplace_back(name); }
    void Visit(std::string_view n, bool&) override { Add(n); }
    void Visit(std::string_view n, int&) override { Add(n); }
    void Visit(std::string_view n, std::int64_t&) override { Add(n); }
    void Visit(std::string_view n, float&) override { Add(n); }
    void Visit(std::string_view n, double&) override { Add(n); }
    void Visit(std::string_view n, std::string&) override { Add(n); }
    void Visit(std::string_view n, Eng::Vector2&) override { Add(n); }
    void Visit(std::string_view n, Eng::Vector2Int&) override { Add(n); }
    void Visit(std::string_view n, Eng::Vector3&) override { Add(n); }
    void Visit(std::string_view n, Eng::Vector4&) override { Add(n); }
    void Visit(std::string_view n, Eng::Quaternion&) override { Add(n); }
    void Visit(std::string_view n, Eng::Color&) override { Add(n); }
    void Visit(std::string_view n, Eng::AssetRef&) override { Add(n); }
    void Visit(std::string_view n, Eng::EnumField&) override { Add(n); }
    // A group arrives here as one field. It is noted by name and not entered, so the names inside
    // it do not mix with those of the groups.
    void Visit(std::string_view n, Eng::StructField&) override { Add(n); }
    void Visit(std::string_view n, Eng::ListField&) override { Add(n); }
    void Visit(std::string_view n, Eng::SharedAssetField&) override { Add(n); }
    void Visit(std::string_view n, Eng::ReferenceField&) override { Add(n); }
};
}  // namespace

// The groups live in files of their own; the asset still names all of them, in declaration order.
TEST(GameCoreSettings, TheAssetHoldsEveryGroupUnderItsNameInDeclarationOrder) {
    GameCoreSettings settings;
    FieldNames fields;
    settings.Fields(fields);
    // Compares order as well as names, so adding, moving or renaming a group means changing this
    // list. The names are also the keys in the asset file, and a renamed group would no longer
    // pick up its entry there.
    EXPECT_EQ(fields.names, (std::vector<std::string>{"core", "eventCatcher", "uiWindows", "overlayScreens",
                                                      "transitionOverlay", "softCurrency", "controls", "levels", "ads",
                                                      "internetConnectionCheck", "pushNotifications", "appReview",
                                                      "themes", "userSettings", "popUps", "remoteConfigs",
                                                      "gameComplexityTuner", "revive", "bonusLevels", "boosters",
                                                      "upgrades"}));
}

TEST_F(SettingsTest, LookupsByIdTakeTheFirstMatch) {
    // The first "a" sets clampOffset to false and the second leaves it out, so the value that
    // comes back tells which of them was taken.
    Write("SlideControlSettings", R"({"settings": [{"id": "a", "clampOffset": false}, {"id": "a"}, {"id": "b"}]})");
    Write("EmojiIconsSettings",
          R"({"_emojis": [{"id": "angry", "icon": {"asset": "ui/Angry"}}, {"id": "angry", "icon": {"asset": "ui/Other"}}]})");
    auto slide = Eng::Resources::Load<SlideControlSettings>("Settings/SlideControlSettings");
    auto emoji = Eng::Resources::Load<EmojiIconsSettings>("Settings/EmojiIconsSettings");
    ASSERT_TRUE(slide && emoji);
    ASSERT_NE(slide->GetById("a"), nullptr);
    EXPECT_FALSE(slide->GetById("a")->clampOffset);
    // The entry "b" has nothing but its id, so this range is the default from code.
    EXPECT_EQ(slide->GetById("b")->offsetMinMax, Eng::Vector2(-4, 4));
    EXPECT_EQ(slide->GetById("c"), nullptr);
    // Both icons share the id "angry", and the asset path shows that the first one was returned.
    EXPECT_EQ(emoji->Get("angry"), Eng::AssetRef("ui/Angry"));
    // The two look-ups report a miss differently: GetById returns null, while Get returns a
    // reference that is not valid, so a caller of Get has to ask IsValid.
    EXPECT_FALSE(emoji->Get("happy").IsValid());
}
