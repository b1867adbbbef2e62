/*
 * Gives window tests a scriptable window and a fixture with the services that create windows. The
 * fixture writes small templates, lists them in the settings, binds the services in a container
 * and then resolves the factory and the overlay controller from it. A test asks the factory for a
 * window, advances frames while the load and instantiation run, and looks for the result under the
 * window container. TestWindow does its showing and hiding inside the call, so signal order can be
 * checked without waiting for animations.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/controllers/project/PauseController.h"
#include "game_framework/factories/BlueprintFactory.h"
#include "game_framework/providers/EngineEventProvider.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/ui/overlays/OverlayScreenController.h"
#include "game_framework/ui/windows/UIWindowFactory.h"
#include "game_framework/ui/windows/WindowContainer.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"
#include "tests/engine/data/DataTestSupport.h"
#include "tests/support/FrameDriver.h"

#include <string>
#include <vector>

namespace UITest {

// A window that shows and hides at once, and writes down its life.
class TestWindow : public OrvikCore::Game::UIWindow {
public:
    using UIWindow::Hide;
    using UIWindow::Show;
    std::string tag;
    // Counts the calls instead of setting a flag, so a test can tell one initialization from two.
    int inits = 0;
    void Init() override { ++inits; }
    // Ignores the delay. The start signal goes out while the object is still inactive and the
    // completion once it is active, both before the call returns.
    void Show(float) override {
        DispatchSignal(showStartSignal());
        sceneObject()->SetActive(true);
        DispatchSignal(showCompleteSignal());
    }
    // Also ignores the delay. Destroy comes last, so listeners to both signals still get a live
    // window.
    void Hide(float) override {
        DispatchSignal(hideStartSignal());
        DispatchSignal(hideCompleteSignal());
        Destroy(0.0f);
    }
    // The base fields are visited first and the tag added, so templates can fill both; the tag is
    // what tells two windows apart in a journal.
    void Fields(Eng::FieldVisitor& v) override {
        UIWindow::Fields(v);
        v.Field("tag", tag);
    }
};

// The scene services the windows need, in one container under the root, with the settings of one
// test (the process reset forgets them) and templates in a temporary assets folder.
class WindowsFixture : public DataTest::AssetsFixture {
protected:
    WindowsFixture() {
        Settings().overlayScreens.appearWhenLoadingWindowAsset.SetRuntimeValue(true);
        Settings().overlayScreens.loadingWindowAssetOverlayScreenBlueprint = Eng::AssetRef("ui/Loading");
        Write("ui/Loading", R"({"objects": [{"name": "Loading", "components": [
            {"type": "CanvasGroup"}, {"type": "DiscTextTimerOverlayScreen", "fields": {"_disc": {"ref": "Loading/Disc"},
            "_txtPercent": {"ref": "Loading/Percent"}}}],
            "children": [{"name": "Disc", "components": [{"type": "Image"}]},
                         {"name": "Percent", "components": [{"type": "Text"}]}]}]})");
        Write("ui/Dialog", R"({"objects": [{"name": "Dialog", "components": [
            {"type": "TestWindow", "fields": {"tag": "first"}}]}]})");
        Write("ui/Dialog2", R"({"objects": [{"name": "Dialog2", "components": [
            {"type": "TestWindow", "fields": {"tag": "second"}}]}]})");
        Write("ui/Plain", R"({"objects": [{"name": "Plain"}]})");
        // "Dialog" is listed twice on purpose: a lookup by id has to give the entry tagged
        // "first". "Plain" names a template without a window, for the failing case.
        Settings().uiWindows.blueprintRefs = {{"Dialog", Eng::AssetRef("ui/Dialog")},
                                              {"Dialog", Eng::AssetRef("ui/Dialog2")},
                                              {"Plain", Eng::AssetRef("ui/Plain")}};

        windowContainer = Eng::SceneObject::Create("Windows")->AddComponent<OrvikCore::Game::WindowContainer>();
        provider = Eng::SceneObject::Create("EngineEventProvider")->AddComponent<OrvikCore::Game::EngineEventProvider>();
        using namespace OrvikCore::Game;
        // The instances are bound before anything is resolved, because the objects made by the
        // container take their dependencies from these bindings.
        container.Bind<OrvikSignals::SignalHub>().FromInstance(&hub);
        container.Bind<WindowContainer>().FromInstance(windowContainer);
        container.Bind<EngineEventProvider>().FromInstance(provider);
        container.Bind<PauseController>().FromInstance(&pause);
        container.BindFactory<UIWindow*(Eng::SceneObject*, Eng::Transform*), UIWindowFactory>()
            .FromFactory<BlueprintFactoryEx<UIWindow>>();
        OrvikCore::Tools::Extensions::ContainerExtensions::BindDefault<OverlayScreenController>(container);
        // Runs after the last binding and before the two lookups below, which fetch the services
        // that the tests call directly.
        container.ResolveRoots();
        factory = container.Resolve<UIWindowFactory>();
        overlays = container.Resolve<OverlayScreenController>();
    }
    static OrvikCore::Game::GameCoreSettings& Settings() { return OrvikCore::Game::GameCoreSettings::def(); }
    // What hangs under the window container now.
    template <class T>
    std::vector<T*> Under() {
        return windowContainer->sceneObject()->GetComponentsInChildren<T>(true);
    }

    // Members are destroyed in reverse order: the container goes before the hub and the pause
    // controller whose addresses it holds, and the engine goes last.
    Eng::Engine engine;
    TestSupport::FrameDriver frames;
    OrvikSignals::SignalHub hub{"Scene"};
    OrvikCore::Game::PauseController pause;
    OrvikCore::Game::WindowContainer* windowContainer = nullptr;
    OrvikCore::Game::EngineEventProvider* provider = nullptr;
    Eng::Di::Container container;
    // Plain pointers to objects obtained from the container; the fixture does not delete them.
    OrvikCore::Game::UIWindowFactory* factory = nullptr;
    OrvikCore::Game::OverlayScreenController* overlays = nullptr;
};

}  // namespace UITest
