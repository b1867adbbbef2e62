#pragma once

#include <filesystem>

namespace TestSupport {

// The repository's assets folder (CTest passes it in PRECINCT_ASSETS).
std::filesystem::path AssetsRoot();

// A fresh empty folder, removed again when the object dies.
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

}  // namespace TestSupport
