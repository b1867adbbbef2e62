// The main of every test program: GoogleTest, with one listener that returns the process state to
// its start (Eng::ProcessState) before and after each test, so that each test begins as it would
// in a process of its own, whichever tests ran before it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace {

class ProcessStateReset final : public ::testing::EmptyTestEventListener {
public:
    // The fixture is made after OnTestStart and gone before OnTestEnd.
    void OnTestStart(const ::testing::TestInfo&) override { TestSupport::BeginTest(); }
    void OnTestEnd(const ::testing::TestInfo&) override { TestSupport::EndTest(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
    return RUN_ALL_TESTS();
}
