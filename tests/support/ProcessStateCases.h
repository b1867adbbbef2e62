#pragma once

#include "engine/core/ProcessState.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace TestSupport {

// One piece of process state: how a test changes it, and whether it is as a fresh process has it.
struct ProcessStateCase {
    const char* name;
    std::function<void()> change;
    std::function<bool()> atStart;
};

// For each case: at its start, changed by `change`, and at its start again after one reset.
inline void ExpectEachResetBack(const std::vector<ProcessStateCase>& cases) {
    for (const ProcessStateCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.atStart());
        c.change();
        EXPECT_FALSE(c.atStart()) << "the case changes nothing";
        Eng::ProcessState::Reset();
        EXPECT_TRUE(c.atStart());
    }
}

}  // namespace TestSupport
