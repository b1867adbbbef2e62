#pragma once

#include "engine/data/AssetRef.h"
#include "engine/di/Context.h"
#include "engine/scene/Scene.h"
#include "engine/services/PlatformServices.h"
#include "game_framework/levels/Level.h"

#include <filesystem>
#include <string>

namespace OrvikSDK::Modules::IdleArcade {
class LooseRigidbodyRunnerController;
class MainCharacterView;
class Room;
class RoomsOpeningController;
}  // namespace OrvikSDK::Modules::IdleArcade

namespace IdleArcadeTest {

// The test assets (assets/ beside this folder) under the keys "tests/idle_arcade/...".
void MountTestAssets();

// The module in a gameplay scene as a game starts it: the platform services in the root container,
// a project context with the framework's and the module's project installers, and a "GameScene"
// made from the test scene document, whose level, the module's test level (two rooms: "RoomA" open
// at start, "RoomB" closed behind where its opening spot will stand; a floor, walls, the player with
// its carriers, a camera per room), the level manager loads and runs.
class World {
public:
    static constexpr const char* kAssetsPrefix = "tests/idle_arcade";
    static constexpr const char* kScene = "tests/idle_arcade/scenes/IdleArcadeTestScene";
    static constexpr const char* kLevel = "tests/idle_arcade/levels/IdleArcadeTestLevel";
    // One room, "Hall", with visitors: a path graph, an entry path round a bench (its last set of
    // points set 1 unit above the floor), three waiting spots; the player stands aside.
    static constexpr const char* kVisitorsLevel = "tests/idle_arcade/levels/VisitorsTestLevel";
    // Two mini games, one held and one tapped, each with its camera; the HUD's exit button and bar.
    static constexpr const char* kMiniGameLevel = "tests/idle_arcade/levels/MiniGameTestLevel";
    static constexpr const char* kModulePopUps[] = {"ui/popups/InteractPopUp", "ui/popups/OrderPopUp",
                                                    "ui/popups/EmojiPopUp", "ui/popups/MaxPopUp", "ui/popups/NoMoneyPopUp"};
    // The module's windows by id, as a game lists them in its settings.
    static constexpr const char* kModuleWindows[][2] = {{"MoneySuitcase", "ui/SoftCurrencyRewardDialog"}};

    // Saves go to `dataFolder`. A running engine is needed.
    explicit World(const std::filesystem::path& dataFolder, const std::string& levelKey = kLevel);

    // Makes the scene and starts its level; the level is ready some frames later.
    void LoadScene();
    // Leaves the scene (a reload is UnloadScene, then LoadScene).
    void UnloadScene();
    // The level has run and its kernel has started (rooms open, the player placed).
    bool Ready() const;

    Eng::Scene* scene() const { return _scene; }
    Eng::Di::Container& sceneContainer() const;
    OrvikCore::Game::Level* level() const;
    OrvikSDK::Modules::IdleArcade::RoomsOpeningController& roomsOpening() const;
    OrvikSDK::Modules::IdleArcade::Room* room(const std::string& id) const;
    OrvikSDK::Modules::IdleArcade::MainCharacterView& player() const;
    Eng::Di::Container& playerContainer() const;
    OrvikSDK::Modules::IdleArcade::LooseRigidbodyRunnerController& runner() const;
    // Switches the game to Play, which starts the runner.
    void Play() const;
    // The first object of this name in the scene, inactive ones too.
    Eng::SceneObject* Find(const std::string& name) const;

    const Eng::PlatformServices& platform() const { return _platform; }

private:
    static void AddModulePopUps();
    static void AddModuleWindows();

    Eng::PlatformServices _platform;
    Eng::AssetRef _levelRef;
    Eng::Scene* _scene = nullptr;
    Eng::Di::SceneContext* _context = nullptr;
};

}  // namespace IdleArcadeTest
