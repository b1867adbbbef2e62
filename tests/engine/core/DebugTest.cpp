/*
 * Tests of log capture: what is sent through Debug lands in a LogCapture in order and with its
 * level. Captures nest, and the console is off while one lives and goes back to its earlier
 * setting once the outer one ends.
 */
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

using namespace Eng;

TEST(Debug, CaptureRecordsEveryLevelInOrder) {
    LogCapture capture;
    Debug::Log("[Level] Starting level: <b>1</b>");
    Debug::LogWarning("careful");
    Debug::LogError("No item with id 7");
    Debug::LogException(std::runtime_error("Instance is null"));

    const std::vector<LogEntry> expected{
        {LogType::Log, "[Level] Starting level: <b>1</b>"},
        {LogType::Warning, "careful"},
        {LogType::Error, "No item with id 7"},
        {LogType::Exception, "Instance is null"},
    };
    EXPECT_EQ(capture.Entries(), expected);
    EXPECT_EQ(capture.Messages(LogType::Error), std::vector<std::string>{"No item with id 7"});
}

TEST(Debug, CaptureStopsAndRestoresConsoleWhenItEnds) {
    const bool before = Debug::IsConsoleEnabled();
    {
        LogCapture outer;
        EXPECT_FALSE(Debug::IsConsoleEnabled());
        {
            LogCapture inner;
            Debug::Log("both");
        }
        // Ending the inner capture must not detach the outer one, which goes on recording.
        Debug::Log("outer only");
        EXPECT_EQ(outer.AllMessages(), (std::vector<std::string>{"both", "outer only"}));
    }
    EXPECT_EQ(Debug::IsConsoleEnabled(), before);
}
