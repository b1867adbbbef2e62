#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/SaveStore.h"
#include "tests/support/TestSupport.h"

namespace SaveTest {

// Save stores over a fresh folder, and a way to read and remove the file behind them. Each of these
// first waits until every store of the fixture has written what is pending, as a next run of the
// game would find the file.
class StoreFixture : public ::testing::Test {
protected:
    std::shared_ptr<Eng::SaveStore> NewStore() const {
        FlushStores();
        return MakeStore();
    }
    std::filesystem::path File() const { return _dir.path() / "SaveFile.json"; }
    bool FileExists() const {
        FlushStores();
        return std::filesystem::exists(File());
    }
    nlohmann::json Document() const {
        FlushStores();
        std::ifstream in(File());
        return nlohmann::json::parse(in);
    }
    void WriteFile(const std::string& text) const {
        FlushStores();
        std::ofstream(File()) << text;
    }
    void RemoveFile() const {
        FlushStores();
        std::filesystem::remove(File());
    }

private:
    std::shared_ptr<Eng::SaveStore> MakeStore() const {
        auto made = std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{_dir.path()});
        _made.push_back(made);
        return made;
    }
    void FlushStores() const {
        for (const auto& made : _made)
            if (const auto alive = made.lock()) alive->Flush();
    }
    TestSupport::TempDir _dir;  // before the stores, which live in it
    mutable std::vector<std::weak_ptr<Eng::SaveStore>> _made;

protected:
    std::shared_ptr<Eng::SaveStore> store = MakeStore();
};

}  // namespace SaveTest
