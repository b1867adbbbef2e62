#pragma once

#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/SaveStore.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/support/FrameDriver.h"

#include <memory>
#include <string>
#include <vector>

namespace LevelsTest {

// A root container with a save store in a temporary folder, and the level settings of one test
// (the process reset before and after each test gives a fresh level manager and forgets the
// settings). Asset keys resolve in a temporary folder.
class LevelManagerFixture : public DataTest::AssetsFixture {
protected:
    LevelManagerFixture() {
        store = std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{_saves.path()});
        Eng::PlatformServices services;
        services.saveStore = store;
        services.BindTo(Eng::Di::StaticContext::Container());
    }
    OrvikCore::Game::GameCoreSettings::Levels& levels() { return OrvikCore::Game::GameCoreSettings::def().levels; }

    // "levels/L0" ... as the story collection.
    static std::shared_ptr<OrvikCore::Game::SimpleStoryLevelsCollection> Collection(int count) {
        std::vector<Eng::AssetRef> refs;
        for (int i = 0; i < count; ++i) refs.emplace_back("levels/L" + std::to_string(i));
        return std::make_shared<OrvikCore::Game::SimpleStoryLevelsCollection>(std::move(refs));
    }

    Eng::Engine engine;
    TestSupport::FrameDriver frames{0.02};
    std::shared_ptr<Eng::SaveStore> store;

private:
    TestSupport::TempDir _saves;
};

}  // namespace LevelsTest
