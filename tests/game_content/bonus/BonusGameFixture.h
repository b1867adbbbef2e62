#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/data/Assets.h"
#include "engine/di/Context.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game_content/startup/GameStartup.h"
#include "game_framework/ads/dravokit/DKFakeAdScreens.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/ui/ads/FakeRV.h"
#include "game_framework/ui/overlays/TransitionOverlayManager.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/TestSupport.h"

namespace BonusTest {

// The real game, headless, with its bonus-level and booster test data mounted under "bonustest"
// (a bonus level that is no story level, booster configs and HUD buttons).
class BonusGameFixture : public ::testing::Test {
protected:
    static constexpr const char* kBonusLevel = "bonustest/levels/Bonus01";

    // Boots the game at the saved level number `levelNum`; `configure` adjusts the settings
    // before the first scene installs.
    template <class Configure>
    void Boot(int levelNum, Configure configure, bool mobile = false) {
        GameCore::GameScene::StartupOptions options;
        options.dataFolder = data.path();
        options.mobile = mobile;
        options.kitReadyAfter = 0.0;  // the simulated kit is ready at once, whatever the frame pace
        game = std::make_unique<GameCore::GameScene::GameStartup>(options);
        Eng::Assets::Mount("bonustest",
                           TestSupport::AssetsRoot().parent_path() / "tests" / "game_content" / "bonus" / "assets");
        configure(OrvikCore::Game::GameCoreSettings::def());
        OrvikCore::Game::LevelManager::instance().levelNumSaveProperty()->value(levelNum);
    }
    void Boot(int levelNum, bool mobile = false) {
        Boot(
            levelNum, [](OrvikCore::Game::GameCoreSettings&) {}, mobile);
    }

    static OrvikCore::Game::Level* CurrentLevel() {
        return OrvikCore::Game::LevelManager::initialized() ? OrvikCore::Game::LevelManager::instance().level() : nullptr;
    }
    static bool LevelReady() { return CurrentLevel() && CurrentLevel()->started; }
    // Until the level that runs now has been replaced by a new one.
    bool UntilNewLevel() {
        const Eng::Ref<OrvikCore::Game::Level> before(CurrentLevel());
        return frames.Until([&] { return !before && LevelReady(); });
    }
    static bool OverlayGone() {
        auto* container = Eng::Di::ProjectContext::Instance().GetContainer();
        auto* manager = container ? container->TryResolve<OrvikCore::Game::TransitionOverlayManager>() : nullptr;
        auto* overlay = manager ? manager->overlay() : nullptr;
        return overlay && !overlay->active && !overlay->sceneObject()->activeSelf();
    }
    // Restarts the level and waits until the reloaded scene's level runs and its overlay is gone.
    bool Reload(void (OrvikCore::Game::Level::*how)() = &OrvikCore::Game::Level::Restart) {
        const Eng::Ref<OrvikCore::Game::Level> before(CurrentLevel());
        (before.Get()->*how)();
        return frames.Until([&] { return !before && LevelReady(); }) && frames.Until(OverlayGone);
    }
    // The simulated video of the mobile build: closed before its end (and confirmed), or watched
    // to the end and closed.
    static OrvikCore::Game::FakeRV* Video() {
        auto* screens = Eng::Di::ProjectContext::Instance().GetContainer()->Resolve<OrvikCore::Game::DKFakeAdScreens>();
        return dynamic_cast<OrvikCore::Game::FakeRV*>(screens->screen());
    }
    bool WatchVideo(bool toTheEnd) {
        if (!frames.Until([] { return Video() != nullptr; })) return false;
        if (toTheEnd) {
            if (!frames.Until([] { return Video()->timedOut(); }, 60 * 8)) return false;
            Video()->closeButton()->onClick.Invoke();
        } else {
            Video()->closeButton()->onClick.Invoke();
            Video()->yesButton()->onClick.Invoke();
        }
        return true;
    }
    static Eng::Di::Container* SceneContainer() {
        Eng::Scene* scene = Eng::SceneManager::GetSceneByName("GameScene");
        if (!scene) return nullptr;
        for (Eng::SceneObject* root : scene->GetRootObjects())
            if (auto* context = root->GetComponentInChildren<Eng::Di::SceneContext>(true)) return context->GetContainer();
        return nullptr;
    }
    // One record of the save file, as written.
    nlohmann::json Saved(const std::string& key) {
        if (game) game->platform().saveStore->Flush();
        std::ifstream file(data.path() / "SaveFile.json");
        const nlohmann::json all = nlohmann::json::parse(file);
        return all.contains(key) ? all[key] : nlohmann::json();
    }

    TestSupport::TempDir data;
    std::unique_ptr<GameCore::GameScene::GameStartup> game;
    TestSupport::FrameDriver frames;
};

}  // namespace BonusTest
