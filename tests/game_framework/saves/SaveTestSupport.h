#pragma once

#include "engine/services/SaveStore.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace SaveTest {

// A save store over a fresh folder, and a way to read the file behind it.
class StoreFixture : public ::testing::Test {
protected:
    std::shared_ptr<Eng::SaveStore> NewStore() const {
        return std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{_dir.path()});
    }
    std::filesystem::path File() const { return _dir.path() / "SaveFile.json"; }
    bool FileExists() const { return std::filesystem::exists(File()); }
    nlohmann::json Document() const {
        std::ifstream in(File());
        return nlohmann::json::parse(in);
    }
    void WriteFile(const std::string& text) const { std::ofstream(File()) << text; }

private:
    TestSupport::TempDir _dir;  // before the store, which lives in it

protected:
    std::shared_ptr<Eng::SaveStore> store = NewStore();
};

}  // namespace SaveTest
