#pragma once

#include <filesystem>
#include <string>

namespace TestSupport {

// The repository's assets folder (CTest passes it in PRECINCT_ASSETS).
std::filesystem::path AssetsRoot();

// What a shell command printed (stdout and stderr together) and its exit status (-1 when it did
// not exit by itself).
struct CommandOutcome {
    int status;
    std::string output;
};
CommandOutcome RunCommand(const std::string& command);

// A fresh empty folder. It is removed when the object dies, or, while a test runs, once the test
// has ended and the process state has been reset: services bound in the root container (a save
// store in this folder) live until then.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Called by the test programs' main around each test.
void BeginTest();
void EndTest();

}  // namespace TestSupport
