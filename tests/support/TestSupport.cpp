/*
 * Gives tests an assets path, shell commands and temporary folders whose removal can wait for the
 * end of the test. BeginTest and EndTest switch a shared flag that TempDir's destructor reads:
 * while it is set, the path is queued, and EndTest removes the queued folders after the process
 * state reset.
 */
#include "tests/support/TestSupport.h"

#include "engine/core/ProcessState.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace TestSupport {
namespace {

struct Folders {
    bool inTest = false;
    std::vector<std::filesystem::path> leftToRemove;
};

Folders& State() {
    static Folders folders;
    return folders;
}

void Remove(const std::filesystem::path& path) {
    // The error_code overload reports failure without throwing, which matters because TempDir's
    // destructor calls this.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

}  // namespace

std::filesystem::path AssetsRoot() {
    if (const char* env = std::getenv("PRECINCT_ASSETS")) return env;
    // Three parents lead from tests/support/TestSupport.cpp through tests/support and tests to the
    // folder that holds assets.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

CommandOutcome RunCommand(const std::string& command) {
    CommandOutcome run{-1, {}};
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        _path = base / ("precinct-test-" + std::to_string(rd()));
        // create_directory returns false when the folder already exists, so a taken name leads to
        // another random number.
        if (std::filesystem::create_directory(_path)) break;
    }
}

TempDir::~TempDir() {
    if (State().inTest)
        State().leftToRemove.push_back(_path);
    else
        Remove(_path);
}

void BeginTest() {
    Eng::ProcessState::Reset();
    State().inTest = true;
}

void EndTest() {
    Eng::ProcessState::Reset();
    State().inTest = false;
    for (const auto& path : State().leftToRemove) Remove(path);
    State().leftToRemove.clear();
}

}  // namespace TestSupport
