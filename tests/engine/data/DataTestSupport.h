#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/data/Assets.h"
#include "tests/support/TestSupport.h"

namespace DataTest {

// Points the assets root at a fresh folder for one test, and back afterwards.
class AssetsFixture : public ::testing::Test {
protected:
    AssetsFixture() { Eng::Assets::SetRoot(_dir.path()); }
    ~AssetsFixture() override { Eng::Assets::SetRoot({}); }

    // Writes <root>/<key>.json.
    void Write(std::string_view key, std::string_view text) {
        const auto path = _dir.path() / (std::string(key) + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void Remove(std::string_view key) { std::filesystem::remove(_dir.path() / (std::string(key) + ".json")); }

private:
    TestSupport::TempDir _dir;
};

}  // namespace DataTest
