/*
 * These tests pin how a version string is split into major, minor and build, how two strings are
 * ordered, and how the running application's version is read. The parsing cases also fix what the
 * outputs hold after a failure, and the ordering cases build on that, because a part that is
 * absent or unreadable still takes part in the comparison.
 */
#include "game_framework/appversion/AppVersion.h"

#include "engine/core/Debug.h"
#include "engine/services/AppInfo.h"

#include <gtest/gtest.h>

using namespace OrvikCore::Game;
using Eng::LogCapture;
using Eng::LogType;

TEST(AppVersion, ParseFillsWhatItCanAndLogsTheFirstFailure) {
    struct Case {
        const char* text;
        bool ok;
        int major, minor, build;
        const char* error;
    };
    const Case cases[] = {
        {"1.2.3", true, 1, 2, 3, nullptr},
        {"10.0.7.99", true, 10, 0, 7, nullptr},
        {" 2.+4.05", true, 2, 4, 5, nullptr},
        {"1.2", false, 1, 2, -1, "Version \"1.2\" has no _build_ version number"},
        {"x.2.3", false, 0, -1, -1, "Can't parse _major_ version number"},
        {"1.beta.3", false, 1, 0, -1, "Can't parse _minor_ version number"},
        {"1.2.3b", false, 1, 2, 0, "Can't parse _build_ version number"},
        {"", false, 0, -1, -1, "Can't parse _major_ version number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        // Starting at 99 proves that ParseVersion writes all three outputs even when it fails. The
        // part that cannot be parsed becomes 0 and the parts after it become -1, so "1.beta.3"
        // gives 1, 0, -1.
        int major = 99, minor = 99, build = 99;
        EXPECT_EQ(AppVersion::ParseVersion(c.text, major, minor, build), c.ok);
        EXPECT_EQ(major, c.major);
        EXPECT_EQ(minor, c.minor);
        EXPECT_EQ(build, c.build);
        // Comparing the whole list also proves that parsing stops at the first failure: "x.2.3"
        // logs one error, about the major part.
        if (c.error) EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>{c.error});
        else EXPECT_TRUE(log.Entries().empty());
    }
}

TEST(AppVersion, CompareIsNumericPartByPart) {
    struct Case {
        const char* a;
        const char* b;
        int result;
    };
    const Case cases[] = {
        {"1.2.3", "1.10.0", AppVersion::LOWER},
        {"1.10.0", "1.2.3", AppVersion::HIGHER},
        {"2.0.0", "1.99.99", AppVersion::HIGHER},
        {"1.2.3", "1.2.3", AppVersion::EQUAL},
        {"1.2.3.4", "1.2.3", AppVersion::EQUAL},
        {"1.2", "1.2.0", AppVersion::LOWER},  // the missing build counts as -1
        {"1.2.x", "1.2.0", AppVersion::EQUAL},  // an unparsable part counts as 0
    };
    // The last two rows hold versions that fail to parse and so log errors, which this capture
    // receives.
    LogCapture quiet;
    for (const Case& c : cases) EXPECT_EQ(AppVersion::Compare(c.a, c.b), c.result) << c.a << " vs " << c.b;
}

TEST(AppVersion, RunningVersionComesFromTheApplication) {
    Eng::AppInfo::SetVersion("3.14.15");
    EXPECT_EQ(AppVersion::version(), "3.14.15");
    EXPECT_EQ(AppVersion::major(), 3);
    EXPECT_EQ(AppVersion::minor(), 14);
    EXPECT_EQ(AppVersion::build(), 15);
}
