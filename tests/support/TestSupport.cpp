#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <random>
#include <string>

namespace TestSupport {

std::filesystem::path AssetsRoot() {
    if (const char* env = std::getenv("PRECINCT_ASSETS")) return env;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

TempDir::TempDir() {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        _path = base / ("precinct-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(_path)) break;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

}  // namespace TestSupport
