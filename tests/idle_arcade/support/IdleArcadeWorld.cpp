/*
 * Sets up and runs the module's test world. The constructor prepares assets, settings, platform
 * services and project installers; LoadScene then makes the scene and hands it with the level to
 * the level manager. Frames must be stepped until Ready is true before the level's objects can be
 * relied on. The accessors go through the scene and its context, both null outside LoadScene and
 * UnloadScene, and mostly throw when something is missing.
 */
#include "tests/idle_arcade/support/IdleArcadeWorld.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/MainThreadPost.h"
#include "game_framework/installers/OrvikCoreProjectInstaller.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "idle_arcade/controllers/character/LooseRigidbodyRunnerController.h"
#include "idle_arcade/controllers/scene/RoomsOpeningController.h"
#include "idle_arcade/installers/project/IdleArcadeProjectInstaller.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "idle_arcade/views/rooms/Room.h"
#include "tests/idle_arcade/support/TestProducts.h"
#include "tests/idle_arcade/support/TestScene.h"
#include "tests/support/TestSupport.h"

namespace IdleArcadeTest {

using namespace OrvikSDK::Modules::IdleArcade;
using OrvikCore::Game::LevelManager;

namespace {

// Turns a missing object into an exception that names it, so a test stops with a readable reason
// instead of dereferencing null.
template <class T>
T& Required(T* found, const char* what) {
    if (!found) throw std::logic_error(std::string("The test world has no ") + what);
    return *found;
}

}  // namespace

void MountTestAssets() {
    // The test assets lie beside the main assets folder, not in it: with a root of /game/assets
    // the mounted folder is /game/tests/idle_arcade/assets.
    Eng::Assets::Mount(World::kAssetsPrefix, TestSupport::AssetsRoot().parent_path() / "tests" / "idle_arcade" / "assets");
}

World::World(const std::filesystem::path& dataFolder, const std::string& levelKey) : _levelRef(levelKey) {
    MountTestAssets();
    UseTestProductKinds();
    AddModulePopUps();
    AddModuleWindows();
    auto store = std::make_shared<Eng::SaveStore>(Eng::SaveStoreOptions{dataFolder});
    store->KeepToFramesOf(Eng::Engine::Get());  // as the game's start-up has it
    _platform.saveStore = store;
    _platform.remoteConfig = std::make_shared<Eng::RemoteConfigStandIn>(
        dataFolder / "RemoteConfig.json", dataFolder / "RemoteConfigOverride.json",
        Eng::PostOnLaterFrame(Eng::Engine::Get().delayedCalls()));
    _platform.notifications = std::make_shared<Eng::LocalNotificationsStandIn>(dataFolder);
    _platform.clock = std::make_shared<Eng::ManualClock>();
    _platform.haptics = std::make_shared<Eng::HapticsStandIn>();
    // The services go into the root container before the project installers are added below, so
    // that whatever those bind can already find them.
    _platform.BindTo(Eng::Di::StaticContext::Container());

    Eng::SceneObject& project = *Eng::Di::ProjectContext::Instance().sceneObject();
    project.AddComponent<OrvikCore::Game::OrvikCoreProjectInstaller>();
    project.AddComponent<IdleArcadeProjectInstaller>();
}

// The module's pop-ups, as a game that composes the module lists them in its settings (the
// framework's own programs do not know the module's pop-up classes).
void World::AddModulePopUps() {
    // A reference to the shared settings, not a copy: entries added here stay for the next World
    // in the same process. The check by key keeps a second World from listing a pop-up twice.
    std::vector<Eng::AssetRef>& blueprints = OrvikCore::Game::GameCoreSettings::def().popUps.blueprints;
    for (const char* key : kModulePopUps) {
        const bool listed =
            std::any_of(blueprints.begin(), blueprints.end(), [key](const Eng::AssetRef& ref) { return ref.key() == key; });
        if (!listed) blueprints.emplace_back(key);
    }
}

void World::AddModuleWindows() {
    std::vector<OrvikCore::Game::UIWindowRef>& windows = OrvikCore::Game::GameCoreSettings::def().uiWindows.blueprintRefs;
    for (const auto& [id, key] : kModuleWindows) {
        // Compared by id alone, so a window already listed under this id is kept even if it names
        // another asset.
        const bool listed = std::any_of(windows.begin(), windows.end(), [id](const auto& entry) { return entry.id == id; });
        if (!listed) windows.push_back({id, Eng::AssetRef(key)});
    }
}

void World::LoadScene() {
    Eng::Engine& engine = Eng::Engine::Get();
    _scene = engine.CreateScene("GameScene");
    engine.SetActiveScene(_scene);
    if (!Eng::Assets::LoadScene(kScene, *_scene)) throw std::logic_error("The test scene did not load");
    // Cleared first so that a reload cannot keep the context of the scene before. The loop then
    // takes the first context in root order, inactive objects included, and skips the roots after
    // it.
    _context = nullptr;
    for (Eng::SceneObject* root : _scene->GetRootObjects())
        if (!_context) _context = root->GetComponentInChildren<Eng::Di::SceneContext>(true);
    Required(_context, "scene context");
    // The request comes before the start, which needs to know the level to load. The address
    // passed is that of a member, so it stays valid as long as this World does.
    LevelManager::instance().RequestLevelToLoadNext(&_levelRef);
    LevelManager::instance().StartScene(_context);
}

void World::UnloadScene() {
    Eng::Engine& engine = Eng::Engine::Get();
    // Another scene has to be active before this one is unloaded; scene 0 takes over.
    engine.SetActiveScene(engine.GetSceneAt(0));
    engine.UnloadScene(_scene);
    // Runs one frame with no time passing, so the engine can work through the unload before the
    // pointers are dropped.
    engine.Step(0.0);
    _scene = nullptr;
    _context = nullptr;
}

// Can be polled from the first frame on: it gives false rather than throwing, and asks whether the
// level manager exists before touching it. After UnloadScene it is false whatever level the
// manager still holds, because the scene pointer is null.
bool World::Ready() const {
    OrvikCore::Game::Level* current = LevelManager::initialized() ? LevelManager::instance().level() : nullptr;
    return _scene && current && current->started;
}

// Throws both before LoadScene and while the context has no container.
Eng::Di::Container& World::sceneContainer() const {
    return Required(_context ? _context->GetContainer() : nullptr, "scene container");
}

OrvikCore::Game::Level* World::level() const { return LevelManager::instance().level(); }

RoomsOpeningController& World::roomsOpening() const {
    return *sceneContainer().Resolve<RoomsOpeningController>();
}

Room* World::room(const std::string& id) const { return roomsOpening().FindRoom(id); }

Eng::SceneObject* World::Find(const std::string& name) const {
    // Walks depth first, a parent before its children and one root's whole tree before the next.
    // If two rooms each held an object of the same name, the one under the earlier root would be
    // returned. The std::function is needed because the lambda calls itself.
    std::function<Eng::SceneObject*(Eng::Transform*)> walk = [&](Eng::Transform* t) -> Eng::SceneObject* {
        if (t->sceneObject()->name() == name) return t->sceneObject();
        for (int i = 0; i < t->childCount(); ++i)
            if (Eng::SceneObject* found = walk(t->GetChild(i))) return found;
        return nullptr;
    };
    for (Eng::SceneObject* root : Required(_scene, "scene").GetRootObjects())
        if (Eng::SceneObject* found = walk(root->transform())) return found;
    return nullptr;
}

MainCharacterView& World::player() const {
    return Required(Required(Find("MainCharacter"), "main character").GetComponent<MainCharacterView>(),
                    "main character view");
}

Eng::Di::Container& World::playerContainer() const {
    // The character has a container of its own, apart from the scene's; the runner is resolved
    // from this one.
    auto* context = player().GetComponent<Eng::Di::SceneObjectContext>();
    return Required(context ? context->GetContainer() : nullptr, "main character context");
}

LooseRigidbodyRunnerController& World::runner() const {
    return *playerContainer().Resolve<LooseRigidbodyRunnerController>();
}

void World::Play() const { sceneContainer().Resolve<TestStateMachine>()->SetState<IdleArcadeTest::Play>(); }

}  // namespace IdleArcadeTest
