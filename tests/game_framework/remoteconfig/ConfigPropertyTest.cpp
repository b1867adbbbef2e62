/*
 * Checks where a config property takes its value from when it is constructed, and which of its
 * setters write to the save file. The numbers tell the sources apart: 3 is the property's default,
 * 9 a saved entry and 77 the remote answer. Saved values go through a store backed by a file, so
 * they can be read back through a second store.
 */
#include "game_framework/remoteconfig/ConfigProperty.h"

#include "engine/core/Debug.h"
#include "tests/game_framework/saves/SaveTestSupport.h"

using namespace OrvikCore::Game;
using Eng::LogCapture;
using Eng::LogType;

namespace {

class FixedGetter : public IRemoteConfigGetter {
public:
    bool GetConfigValue(const std::string&, bool defaultValue) override { return defaultValue; }
    // Ignores both the key and the default, so a property that ends up with 77 must have asked
    // this getter.
    int GetConfigValue(const std::string&, int) override { return 77; }
    float GetConfigValue(const std::string&, float defaultValue) override { return defaultValue; }
    std::string GetConfigValue(const std::string&, const std::string& defaultValue) override { return defaultValue; }
};

class LivesConfig : public ConfigProperty<int> {
public:
    explicit LivesConfig(Source from) : _source(from) {}
    Source source() const override { return _source; }
    std::string key() const override { return "lives"; }
    int defaultValue() const override { return 3; }

private:
    Source _source;
};

using Source = ConfigPropertyBase::Source;

class ConfigPropertyTest : public SaveTest::StoreFixture {
protected:
    // The body runs after all members are built, so the getter exists although it is declared
    // after the adapter.
    ConfigPropertyTest() { adapter.Construct(&getter); }

    GameCoreSettings::RemoteConfigs pairs;
    RemoteConfigsAdaptController adapter{pairs};
    FixedGetter getter;
    ConfigPropertiesSaveData saveData{store};
};

}  // namespace

TEST_F(ConfigPropertyTest, ValueComesFromTheChosenSourceAtInjection) {
    pairs.configs.emplace_back().gameKey = "lives";
    pairs.configs.back().serviceKey = "lives";
    struct Case {
        Source source;
        bool withAdapter;
        const char* saved;  // JSON of the saved entry, or none
        int expected;
        const char* warning;
        const char* error;
    };
    // The first row has a saved 9 that the Default source must ignore. A saved entry of the wrong
    // type isn't converted, though "9" would parse: the default stands and an error is logged.
    // Without the adapter the Remote source falls back to 3 with a warning.
    const Case cases[] = {
        {Source::Default, true, R"({"__type": "int", "value": 9})", 3, nullptr, nullptr},
        {Source::Saves, true, R"({"__type": "int", "value": 9})", 9, nullptr, nullptr},
        {Source::Saves, true, nullptr, 3, nullptr, nullptr},
        {Source::Saves, true, R"({"__type": "string", "value": "9"})", 3, nullptr,
         "Config property lives is saved as \"string\", which it can't read; its default value is used."},
        {Source::Remote, true, nullptr, 77, nullptr, nullptr},
        {Source::Remote, false, nullptr, 3,
         "RemoteConfigsAdaptController is not injected. You should inject it or change source for config property "
         "lives. For now default value is returned.",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.source) << " " << (c.saved ? c.saved : "-"));
        store = NewStore();
        // The file is written before the record is built on the new store, and holds either one
        // entry or an empty object, so no case sees what another saved.
        WriteFile(c.saved ? std::string(R"({"ConfigProperties": {"__type": "[A]ConfigPropertiesSaveData", )") +
                                R"("value": {"_configs": {"lives": )" + c.saved + "}}}}"
                          : "{}");
        ConfigPropertiesSaveData record(store);
        LivesConfig property(c.source);
        LogCapture log;
        property.Construct(c.withAdapter ? &adapter : nullptr, &record);
        EXPECT_EQ(property.value, c.expected);
        EXPECT_EQ(log.Messages(LogType::Warning),
                  c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
        EXPECT_EQ(log.Messages(LogType::Error), c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
    }
}

TEST_F(ConfigPropertyTest, SetValueAndSaveWritesOnlyForTheSavesSource) {
    LivesConfig fromDefault(Source::Default);
    fromDefault.Construct(&adapter, &saveData);
    LogCapture log;
    // The value changes in memory even though nothing is saved. The missing file has to be checked
    // before the second property below writes one.
    fromDefault.SetValueAndSave(5);
    EXPECT_EQ(fromDefault.value, 5);
    EXPECT_FALSE(FileExists());
    EXPECT_EQ(log.Messages(LogType::Warning),
              std::vector<std::string>{"Source for config property lives is not set to Saves."});

    LivesConfig fromSaves(Source::Saves);
    fromSaves.Construct(&adapter, &saveData);
    fromSaves.SetValueAndSave(6);
    EXPECT_EQ(Document()["ConfigProperties"]["value"]["_configs"]["lives"],
              (nlohmann::json{{"__type", "int"}, {"value", 6}}));
    // A new store and record can know the 6 only from the file, and the Saves source needs no
    // adapter to read it.
    LivesConfig reread(Source::Saves);
    ConfigPropertiesSaveData rereadRecord(NewStore());
    reread.Construct(nullptr, &rereadRecord);
    EXPECT_EQ(reread.value, 6);
}

TEST_F(ConfigPropertyTest, SetDefaultAndSetValueNeitherSaveNorSignal) {
    LivesConfig property(Source::Saves);
    property.Construct(&adapter, &saveData);
    int changes = 0;
    // Counts the changes the save record signals; together with the file check it shows that both
    // setters stay in memory.
    saveData.onChange.On([&](const std::shared_ptr<ConfigPropertiesInternalSaveData>&) { ++changes; });
    property.SetValue(8);
    EXPECT_EQ(property.value, 8);
    property.SetDefault();
    EXPECT_EQ(property.value, 3);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(FileExists());
}
