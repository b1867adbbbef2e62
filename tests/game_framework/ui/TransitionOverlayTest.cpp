/*
 * Takes a transition overlay through one full cycle (uncover a level, cover a scene load, uncover
 * the next level) by stepping frames and comparing a journal of signals. The fixture writes two
 * templates, instantiates the manager, injects it with the project hub and picks up the overlay it
 * made. Hubs A and B stand for two successive scenes. Their listeners and the project hub's write
 * to one journal, so an exact comparison also shows which hub stayed silent.
 */
#include "game_framework/ui/overlays/TransitionOverlayManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/scenes/SceneLoader.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/ui/overlays/SimpleBlackoutTO.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/support/FrameDriver.h"

namespace {

using namespace OrvikCore::Game;
using T = OCSgnl::ITransitionOverlaySignals;

class TransitionOverlayTest : public DataTest::AssetsFixture {
protected:
    TransitionOverlayTest() {
        Write("ui/Blackout", R"({"objects": [{"name": "Blackout", "components": [
            {"type": "CanvasGroup", "id": "group", "fields": {"alpha": 0, "blocksRaycasts": false}},
            {"type": "SimpleBlackoutTO", "fields": {"_overlay": {"ref": "#group"}}}]}]})");
        Write("ui/Manager", R"({"objects": [{"name": "Manager", "components": [
            {"type": "TransitionOverlayManager", "fields": {"_container": {"ref": "Manager/Cover"}}}],
            "children": [{"name": "Cover"}]}]})");
        // Set before the manager is instantiated and injected, so the blueprint is known by the
        // time the manager makes its overlay.
        GameCoreSettings::def().transitionOverlay.overlayBlueprint = Eng::AssetRef("ui/Blackout");
        Eng::SceneObject* object = Eng::Instantiate(Eng::Assets::LoadTemplate("ui/Manager"));
        manager = object->GetComponent<TransitionOverlayManager>();
        container.Bind<OrvikSignals::SignalHub>().FromInstance(&projectHub);
        container.Inject(*manager);
        overlay = static_cast<SimpleBlackoutTO*>(manager->overlay());
        // Both scene hubs record the same four signals with the hub's id in front, so "B: hide
        // start" tells which scene was told.
        for (auto* hub : {&hubA, &hubB}) {
            Record<T::ShowStart>(*hub, "show start");
            Record<T::ShowComplete>(*hub, "show complete");
            Record<T::HideStart>(*hub, "hide start");
            Record<T::HideComplete>(*hub, "hide complete");
        }
        projectHub.Get<OCSgnlPrj::BaseSignals::SceneLoad>()->On([this] { journal.push_back("project: scene load"); });
    }
    template <class S>
    void Record(OrvikSignals::SignalHub& hub, std::string what) {
        // The hub is captured by reference because it is a fixture member; the text is copied
        // because the parameter ends with this call.
        hub.Get<S>()->On([this, &hub, what] { journal.push_back(hub.id() + ": " + what); });
    }
    // A level of a scene whose hub is `hub`, run by the level manager and then ready.
    Level* RunLevel(OrvikSignals::SignalHub& hub) {
        Level* level = Eng::SceneObject::Create("Level")->AddComponent<Level>();
        // The hub is set before the dispatch and the level initialized after it, so listeners to
        // the run know the level's hub before the level becomes ready.
        level->hub = &hub;
        LevelManager::onLevelRun.Dispatch(level);
        level->Initialize();
        return level;
    }
    // Declared before the other members, so the engine is built before them and destroyed after
    // them.
    Eng::Engine engine;
    TestSupport::FrameDriver frames{0.01};
    OrvikSignals::SignalHub projectHub{"Project"};
    OrvikSignals::SignalHub hubA{"A"};
    OrvikSignals::SignalHub hubB{"B"};
    Eng::Di::Container container;
    TransitionOverlayManager* manager = nullptr;
    SimpleBlackoutTO* overlay = nullptr;
    std::vector<std::string> journal;
};

TEST_F(TransitionOverlayTest, StartsOpaqueFadesOutWhenTheLevelIsReadyAndCoversTheNextLoad) {
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->transform()->parent(), manager->transform()->GetChild(0));
    EXPECT_FLOAT_EQ(overlay->overlayGroup()->alpha, 1.0f);
    EXPECT_TRUE(overlay->overlayGroup()->blocksRaycasts);

    RunLevel(hubA);
    frames.Seconds(0.1);
    EXPECT_FLOAT_EQ(overlay->overlayGroup()->alpha, 1.0f);  // the hide waits 0.1 s
    frames.Seconds(0.5);
    EXPECT_FLOAT_EQ(overlay->overlayGroup()->alpha, 0.0f);
    EXPECT_FALSE(overlay->sceneObject()->activeSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"A: hide start", "A: hide complete"}));

    journal.clear();
    Eng::LogCapture quiet;  // the scene named does not exist: its load fails after the cover
    // Built by hand, so its two collaborators are assigned here: the same project hub and manager
    // that the fixture holds.
    SceneLoader loader;
    loader.projectHub = &projectHub;
    loader.transitionOverlayManager = manager;
    loader.Load("Nowhere");
    EXPECT_EQ(journal, (std::vector<std::string>{"project: scene load", "A: show start"}));
    EXPECT_TRUE(overlay->active);
    // No operation runs 0.55 s into the cover; the next 0.1 s, 0.65 s in all, brings the show to
    // its end.
    frames.Seconds(0.55);
    EXPECT_EQ(engine.runningOperationCount(), 0);  // the load waits for the full cover
    frames.Seconds(0.1);
    EXPECT_EQ(journal.back(), "A: show complete");

    // The next scene's level: its hub hears the hide, the old one no longer does.
    journal.clear();
    RunLevel(hubB);
    // Longer than the 0.6 s that the first level's hide was given, so both hide signals are in the
    // journal by now.
    frames.Seconds(0.7);
    EXPECT_EQ(journal, (std::vector<std::string>{"B: hide start", "B: hide complete"}));
}

}  // namespace
