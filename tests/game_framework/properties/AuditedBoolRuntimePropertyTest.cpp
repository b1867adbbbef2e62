/*
 * Plays short scripts of holds and releases on an audited flag and compares the values it signals
 * and ends with, then checks the auditor that counts blockers. A holder is told apart by its
 * address, so the tests use the addresses of plain ints.
 */
#include "game_framework/properties/IsTutorialActiveRuntimeProperty.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using OrvikCore::Game::ActionPermissionAuditor;
using OrvikCore::Game::IsTutorialActiveRuntimeProperty;

namespace {

struct FlagCase {
    const char* name;
    std::string steps;  // "+a" holds with a, "-a" releases a
    std::vector<bool> dispatched;
    bool value;
    friend void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }
};

class AuditedBoolRuntimePropertyTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(AuditedBoolRuntimePropertyTest, ReportsTheFirstHolderAndTheLastRelease) {
    const auto& c = GetParam();
    IsTutorialActiveRuntimeProperty flag;
    std::vector<bool> dispatched;
    flag.onChange.On([&](bool value) { dispatched.push_back(value); });
    const int ids[3] = {};
    // Steps are read two characters at a time: "+b" calls On with the address of ids[1]. A letter
    // past c would fall outside the array.
    for (std::size_t i = 0; i + 1 < c.steps.size(); i += 2) {
        const void* id = &ids[c.steps[i + 1] - 'a'];
        if (c.steps[i] == '+') {
            flag.On(id);
        } else {
            flag.Off(id);
        }
    }
    EXPECT_EQ(dispatched, c.dispatched);
    EXPECT_EQ(flag.value(), c.value);
}

// The cases fit one rule: On signals true when it leaves one holder, Off signals false when it
// leaves none. So "+a+a" signals twice, as the second On still leaves one, and "-c" signals false
// on an empty flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, AuditedBoolRuntimePropertyTest,
    ::testing::Values(FlagCase{"TwoHoldersOnOff", "+a+b-a-b", {true, false}, false},
                      FlagCase{"SameHolderTwice", "+a+a", {true, true}, true},
                      FlagCase{"ReleaseOnEmpty", "-c", {false}, false},
                      FlagCase{"ReleaseOfStrangerWhileHeld", "+a+b-c", {true}, true},
                      FlagCase{"ReleaseOneOfSeveral", "+a+b-b", {true}, true},
                      FlagCase{"ReleaseTwice", "+a-a-a", {true, false, false}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ActionPermissionAuditor, HoldsEachBlockerOnce) {
    ActionPermissionAuditor auditor;
    int a = 0;
    int b = 0;
    EXPECT_FALSE(auditor.hasBlockers());
    auditor.Add(&a);
    auditor.Add(&a);
    auditor.Add(&b);
    EXPECT_EQ(auditor.count(), 2);
    // Added twice but held once, so the first Remove frees it and the second changes nothing.
    auditor.Remove(&a);
    auditor.Remove(&a);
    EXPECT_EQ(auditor.count(), 1);
    EXPECT_TRUE(auditor.hasBlockers());
    auditor.Remove(&b);
    EXPECT_FALSE(auditor.hasBlockers());
}

}  // namespace
