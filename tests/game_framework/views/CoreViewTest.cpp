/*
 * Checks how views and controllers obtain what they work with: the signal hub and the level facade
 * by injection, the rect transform and the level component by cached look-ups on a scene object.
 * Small local subclasses take the place of a game's own panel, level and controllers. Injection
 * comes before a controller's hub or level is read, since it is what supplies them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "game_framework/controllers/ControllerInternalSwitchableByState.h"
#include "game_framework/controllers/ControllerSwitchableByState.h"
#include "game_framework/facades/OCLevelFacade.h"
#include "game_framework/views/ui/CoreUIView.h"

using namespace OrvikCore::Game;

namespace {

class Panel : public CoreUIView {
public:
    int constructed = 0;
    void Construct() override { ++constructed; }
};
class RectLike : public Eng::Transform {};
class FakeLevel : public Eng::Behaviour {};
class Facade : public OCLevelFacade {};
class LevelController : public ControllerInternal<OCLevelFacade> {};
class LevelSwitchable : public ControllerInternalSwitchableByState<> {};

class CoreViewTest : public ::testing::Test {
protected:
    Eng::Engine engine;
};

TEST_F(CoreViewTest, ViewAndControllersGetTheHubOfTheirContext) {
    auto hub = std::make_shared<OrvikSignals::SignalHub>("Scene");
    Eng::Di::Container container;
    container.Bind<OrvikSignals::SignalHub>().FromInstance(hub.get());
    auto* levelObject = Eng::SceneObject::Create("Level");
    levelObject->AddComponent<FakeLevel>();
    auto* facade = levelObject->AddComponent<Facade>();
    // The binding is keyed by the base type, so the derived pointer is cast to OCLevelFacade
    // before it is handed over.
    container.Bind<OCLevelFacade>().FromInstance(static_cast<OCLevelFacade*>(facade));

    auto* panel = Eng::SceneObject::Create("Panel")->AddComponent<Panel>();
    container.Inject(*panel);
    container.Inject(*panel);  // once per object
    EXPECT_EQ(panel->hub, hub.get());
    EXPECT_EQ(panel->constructed, 1);

    LevelController controller;
    container.Inject(controller);
    EXPECT_EQ(controller.hub, hub.get());
    // The controller reaches the level through the injected facade, which looks on its own scene
    // object; hence FakeLevel and Facade share levelObject.
    EXPECT_EQ(controller.level<FakeLevel>(), levelObject->GetComponent<FakeLevel>());

    LevelSwitchable switchable;
    container.Inject(switchable);
    EXPECT_EQ(switchable.hub, hub.get());
    EXPECT_EQ(switchable.level<FakeLevel>(), levelObject->GetComponent<FakeLevel>());
}

TEST_F(CoreViewTest, ShowAndHideSwitchTheObject) {
    auto* panel = Eng::SceneObject::Create("Panel")->AddComponent<Panel>();
    panel->Hide();
    EXPECT_FALSE(panel->sceneObject()->activeSelf());
    panel->Show();
    EXPECT_TRUE(panel->sceneObject()->activeSelf());
}

TEST_F(CoreViewTest, CachedLookUpsFindTheComponentAgainOnceTheCachedOneIsGone) {
    auto* panel = Eng::SceneObject::Create("Panel")->AddComponent<Panel>();
    // A failed look-up must not be remembered: the null found here has to give way to the
    // component added next.
    EXPECT_EQ(panel->rectTransform<RectLike>(), nullptr);
    auto* rect = panel->sceneObject()->AddComponent<RectLike>();
    EXPECT_EQ(panel->rectTransform<RectLike>(), rect);

    auto* levelObject = Eng::SceneObject::Create("Level");
    auto* facade = levelObject->AddComponent<Facade>();
    auto* first = levelObject->AddComponent<FakeLevel>();
    EXPECT_EQ(facade->level<FakeLevel>(), first);
    // Immediate destruction makes the cached pointer stale before the next look-up, which must
    // notice that and search again.
    Eng::Object::DestroyImmediate(first);
    auto* second = levelObject->AddComponent<FakeLevel>();
    EXPECT_EQ(facade->level<FakeLevel>(), second);
}

}  // namespace
