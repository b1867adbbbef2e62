/*
 * Checks the adapter that stands between game code and a remote config getter and turns game keys
 * into service keys. The key pairs come from settings, and a recording getter shows which keys the
 * adapter passed on and that its answers come back unchanged. A key without a pair is logged and
 * passed on as it is, while an unsupported value type throws before the getter is asked.
 */
#include "game_framework/remoteconfig/RemoteConfigsAdaptController.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

using namespace OrvikCore::Game;
using Eng::LogCapture;
using Eng::LogType;

namespace {

// Answers "<service key>" for strings and 42 for ints, and remembers the keys it was asked.
class RecordingGetter : public IRemoteConfigGetter {
public:
    bool GetConfigValue(const std::string& key, bool defaultValue) override { return Ask(key, defaultValue); }
    // Ignores the caller's default, so 42 can only be the getter's answer; the bool and float
    // overloads hand the default back instead.
    int GetConfigValue(const std::string& key, int) override { return Ask(key, 42); }
    float GetConfigValue(const std::string& key, float defaultValue) override { return Ask(key, defaultValue); }
    std::string GetConfigValue(const std::string& key, const std::string&) override { return Ask(key, "<" + key + ">"); }
    std::vector<std::string> keys;

private:
    template <class T>
    T Ask(const std::string& key, T answer) {
        keys.push_back(key);
        return answer;
    }
};

GameCoreSettings::RemoteConfigs::Config Pair(std::string gameKey, std::string serviceKey) {
    GameCoreSettings::RemoteConfigs::Config config;
    config.gameKey = std::move(gameKey);
    config.serviceKey = std::move(serviceKey);
    return config;
}

// The game key abTest appears twice with different service keys, so the answer tells which pair a
// look-up took.
GameCoreSettings::RemoteConfigs Pairs() {
    GameCoreSettings::RemoteConfigs settings;
    settings.configs = {Pair("abTest", "ab_test_v2"), Pair("abTest", "ab_test_old"), Pair("interval", "ads_interval")};
    return settings;
}

class RemoteConfigsAdaptControllerTest : public ::testing::Test {
protected:
    RemoteConfigsAdaptControllerTest() { adapter.Construct(&getter); }

    // The adapter takes settings in its initializer, so settings has to be declared before it. The
    // getter comes last, but the constructor body runs once all three members exist.
    GameCoreSettings::RemoteConfigs settings = Pairs();
    RemoteConfigsAdaptController adapter{settings};
    RecordingGetter getter;
};

}  // namespace

TEST_F(RemoteConfigsAdaptControllerTest, GameKeysBecomeServiceKeysThroughTheFirstPair) {
    LogCapture log;
    EXPECT_EQ(adapter.GetConfigValue("abTest", std::string("x")), "<ab_test_v2>");
    EXPECT_EQ(adapter.GetConfigValue<int>("interval", 3), 42);
    EXPECT_EQ(adapter.GetConfigValue<bool>("interval", true), true);
    EXPECT_EQ(adapter.GetConfigValue<float>("interval", 1.5f), 1.5f);
    // One entry per call, in call order: the three typed reads of interval reach the getter under
    // the same service key.
    EXPECT_EQ(getter.keys, (std::vector<std::string>{"ab_test_v2", "ads_interval", "ads_interval", "ads_interval"}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RemoteConfigsAdaptControllerTest, UnknownGameKeyIsLoggedAndUsedAsItIs) {
    LogCapture log;
    EXPECT_EQ(adapter.GetConfigValue("colour", std::string()), "<colour>");
    EXPECT_EQ(adapter.ConvertGameKeyToServiceKey("colour"), "colour");
    EXPECT_EQ(adapter.GetConfigByGameKey("colour"), nullptr);
    // Three messages for three calls: the read, the conversion and the pair look-up each report
    // the missing key once.
    EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>(3, "Hasn't found key pair with gameKey colour."));
}

TEST_F(RemoteConfigsAdaptControllerTest, OtherValueTypesAreRefused) {
    try {
        adapter.GetConfigValue<double>("abTest", 1.0);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Type double is not supported");
    }
    EXPECT_TRUE(getter.keys.empty());
}
