/*
 * Checks which analytics events two services emit and how a sink stores them. Dravokit and
 * GameAnalytics turn each call into a JSON object and hand it to the sink set by the test: the
 * memory sink keeps a list to compare, and the file sink, tested by itself, appends lines of text.
 * GameAnalytics has to be initialised before it accepts progression events. The "time" field is
 * stripped before lists are compared, as it depends on the engine's clock.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/AnalyticsSink.h"
#include "engine/services/Dravokit.h"
#include "engine/services/GameAnalytics.h"
#include "tests/support/TestSupport.h"

namespace {

using Eng::GameAnalytics;
using Eng::GAProgressionStatus;
using nlohmann::json;

// The line ends are removed, and a file that can't be opened gives an empty list.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Each event without its time, which tests pin down separately.
std::vector<json> WithoutTime(std::vector<json> events) {
    // Works on a copy, so the sink's own events keep their time for later checks.
    for (json& e : events) e.erase("time");
    return events;
}

class AnalyticsTest : public ::testing::Test {
protected:
    Eng::Engine engine;
    // Shared with the service, so the test can read the events while the service still writes to
    // it.
    std::shared_ptr<Eng::AnalyticsMemorySink> sink = std::make_shared<Eng::AnalyticsMemorySink>();
};

TEST_F(AnalyticsTest, TheKitsAnalyticsCallsBecomeOneEventEach) {
    Eng::Dravokit::SetAnalyticsSink(sink);
    // Moves the clock off zero, so that a time that was never filled in can't pass for the right
    // one.
    engine.Step(0.5);
    Eng::Dravokit::LevelStarted("stage-2");
    Eng::Dravokit::LevelCompleted();
    Eng::Dravokit::LevelFailed();
    Eng::Dravokit::TutorialStepStarted("Detectives.Step 1");
    Eng::Dravokit::TutorialStepCompleted();
    Eng::Dravokit::SuggestedRewardedAd("Upgrade speed");
    EXPECT_EQ(WithoutTime(sink->events),
              (std::vector<json>{
                  {{"service", "Dravokit"}, {"event", "levelStarted"}, {"stage", "stage-2"}},
                  {{"service", "Dravokit"}, {"event", "levelCompleted"}},
                  {{"service", "Dravokit"}, {"event", "levelFailed"}},
                  {{"service", "Dravokit"}, {"event", "tutorialStepStarted"}, {"step", "Detectives.Step 1"}},
                  {{"service", "Dravokit"}, {"event", "tutorialStepCompleted"}},
                  {{"service", "Dravokit"}, {"event", "rewardedAdSuggested"}, {"placement", "Upgrade speed"}},
              }));
    EXPECT_EQ(sink->events[0]["time"], 0.5);  // the engine's real time, not the wall clock
}

TEST_F(AnalyticsTest, ProgressionEventsCarryTheirStatusAndNameOnceInitialised) {
    GameAnalytics::SetSink(sink);
    Eng::LogCapture log;
    // An event sent too early is lost, not queued: "level1" doesn't turn up in the list after
    // Initialize.
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Start, "level1");
    EXPECT_EQ(log.Messages(Eng::LogType::Warning),
              std::vector<std::string>{"GameAnalytics is not initialised: the progression event is dropped."});
    EXPECT_TRUE(sink->events.empty());

    GameAnalytics::Initialize();
    GameAnalytics::Initialize();  // one session
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Start, "level5");
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Complete, "level5");
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Fail, "level5");
    const auto progression = [](const char* status) {
        return json{{"service", "GameAnalytics"}, {"event", "progression"}, {"status", status}, {"progression", "level5"}};
    };
    EXPECT_EQ(WithoutTime(sink->events),
              (std::vector<json>{{{"service", "GameAnalytics"}, {"event", "sessionStart"}}, progression("Start"),
                                 progression("Complete"), progression("Fail")}));
}

TEST_F(AnalyticsTest, TheServicesObjectEndsTheSessionWithItsLengthAndFrameRate) {
    GameAnalytics::SetSink(sink);
    // Created dormant, so that both components are attached before Wake is called.
    Eng::SceneObject* object = Eng::SceneObject::CreateDormant(GameAnalytics::kObjectName);
    object->AddComponent<Eng::GameAnalyticsSpecialEvents>();
    object->AddComponent<Eng::GameAnalyticsBehaviour>();
    object->Wake();
    GameAnalytics::Initialize();
    for (int i = 0; i < 40; ++i) engine.Step(0.025);  // one second at 40 frames a second
    Eng::Object::Destroy(object);
    // Destroy waits for this step, which still counts towards the session: 40 steps of 0.025 and
    // this one make 1.025 seconds.
    engine.Step(0.025);
    ASSERT_EQ(sink->events.size(), 3u);
    EXPECT_EQ(sink->events[1]["event"], "averageFps");
    // Frames over time: steps of 0.025 seconds give 1 / 0.025 = 40.
    EXPECT_NEAR(sink->events[1]["fps"].get<double>(), 40.0, 1e-9);
    EXPECT_EQ(sink->events[2]["event"], "sessionEnd");
    EXPECT_NEAR(sink->events[2]["length"].get<double>(), 1.025, 1e-9);
}

TEST(AnalyticsFileSinkTest, AppendsOneJsonObjectALine) {
    TestSupport::TempDir dir;
    // The test does not create the "data" folder, so the sink has to.
    const auto file = dir.path() / "data" / Eng::AnalyticsFileSink::kFileName;
    // The line break inside the text must be written as an escape. Written raw, it would split the
    // object over two lines and the count below would be four.
    Eng::AnalyticsFileSink(file).Write({{"event", "a"}, {"text", "two\nlines"}});
    {
        Eng::AnalyticsFileSink again(file);  // a later run adds to the file
        again.Write({{"event", "b"}});
        // The byte C3 opens a two-byte UTF-8 sequence that never ends. The JSON library throws on
        // this by default, so the sink must ask for replacement instead.
        again.Write({{"event", "bad utf-8 \xC3"}});
    }
    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(json::parse(lines[0]), (json{{"event", "a"}, {"text", "two\nlines"}}));
    EXPECT_EQ(json::parse(lines[1]), (json{{"event", "b"}}));
    // These three bytes are U+FFFD, the replacement character, in UTF-8.
    EXPECT_EQ(json::parse(lines[2])["event"], "bad utf-8 \xEF\xBF\xBD");
}

TEST(AnalyticsFileSinkTest, AFileThatCannotBeWrittenIsReportedOnce) {
    TestSupport::TempDir dir;  // a folder where the file should be
    Eng::LogCapture log;
    Eng::AnalyticsFileSink sink(dir.path());
    sink.Write({{"event", "a"}});
    // Fails like the first write, but adds no second message.
    sink.Write({{"event", "b"}});
    EXPECT_EQ(log.Messages(Eng::LogType::Error),
              std::vector<std::string>{"Analytics: cannot write " + dir.path().string() + "; further events are dropped."});
}

}  // namespace
