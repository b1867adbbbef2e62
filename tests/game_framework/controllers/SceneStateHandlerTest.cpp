/*
 * Checks how a scene's state handler gathers switchable controllers from its own container and
 * from the sub-contexts below it. Each sub-context binds a tunnel that passes the controllers it
 * can see to the handler, and as it also sees the scene's through its parent, the handler has to
 * drop duplicates. Objects are created dormant, given their bindings and then woken; the scene
 * context is run after that. Contexts made later join the same list and leave it when they are
 * destroyed.
 */
#include "game_framework/controllers/scene/SceneStateHandler.h"

#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "engine/scene/Scene.h"
#include "game_framework/controllers/ControllerSwitchableByState.h"
#include "game_framework/controllers/SceneObjectContextSwitchableTunnel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace OrvikCore::Game;
using namespace Eng;
using namespace Eng::Di;
using OrvikSignals::SignalHub;

namespace {

class Switchable : public ControllerSwitchableByState {};
class SceneA : public Switchable {};
class SceneB : public Switchable {};
class RoomC : public Switchable {};

// Lets each context bring its bindings as a lambda. The lambda has to be assigned before the
// context installs, because calling an empty std::function throws.
class Bindings : public MonoInstaller {
public:
    std::function<void(Di::Container&)> bind;
    void InstallBindings() override { bind(Container()); }
};

class SceneStateHandlerTest : public ::testing::Test {
protected:
    SceneContext* MakeScene() {
        scene = engine.CreateScene("Game");
        engine.SetActiveScene(scene);
        // Dormant, so that the context does not start before its installer and bindings are in
        // place.
        SceneObject* root = SceneObject::CreateDormant("SceneContext", nullptr, scene);
        auto* context = root->AddComponent<SceneContext>();
        root->AddComponent<Bindings>()->bind = [](Di::Container& c) {
            c.Bind<SignalHub>().AsSingle().WithArguments(std::string("Scene"));
            c.BindInterfacesAndSelfTo<SceneA>().AsSingle().NonLazy();
            // The handler is bound between the two controllers on purpose: SceneB, bound after it,
            // has to be collected as well.
            c.BindInterfacesAndSelfTo<SceneStateHandler>().AsSingle().NonLazy();
            c.BindInterfacesAndSelfTo<SceneB>().AsSingle().NonLazy();
        };
        root->Wake();
        // The context is returned before it has run, so a test can still add rooms; the caller has
        // to call Run.
        return context;
    }

    // A room context whose tunnel sees its own controller and, through the parent, the scene's.
    SceneObject* MakeRoom(std::string name, Transform* parent = nullptr) {
        // A room with a parent takes its place from the parent, so the scene is passed just for a
        // root object.
        SceneObject* room = SceneObject::CreateDormant(name, parent, parent ? nullptr : scene);
        room->AddComponent<SceneObjectContext>();
        room->AddComponent<Bindings>()->bind = [](Di::Container& c) {
            c.Bind<SignalHub>().AsSingle().WithArguments(std::string("Room"));
            c.BindInterfacesAndSelfTo<RoomC>().AsSingle().NonLazy();
            c.BindInterfacesAndSelfTo<SceneObjectContextSwitchableTunnel>().AsSingle().NonLazy();
        };
        return room;
    }

    static ISwitchableByState* Of(SceneObject* room) {
        // The room's own container is asked, and the result converts to the interface pointer that
        // the handler's list holds, so the two can be compared.
        return room->GetComponent<SceneObjectContext>()->GetContainer()->Resolve<RoomC>();
    }

    Engine engine;
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(SceneStateHandlerTest, CollectsTheSceneFirstThenEachSubContextOnceEach) {
    SceneContext* context = MakeScene();
    SceneObject* room1 = MakeRoom("Room1");
    SceneObject* room2 = MakeRoom("Room2");
    // The rooms are awake before the scene context runs, yet the scene's own controllers come
    // first in the list, followed by the rooms in the order they were woken.
    room1->Wake();
    room2->Wake();
    context->Run();

    Container& c = *context->GetContainer();
    auto* handler = c.Resolve<SceneStateHandler>();
    EXPECT_EQ(handler->switchables(),
              (std::vector<ISwitchableByState*>{c.Resolve<SceneA>(), c.Resolve<SceneB>(), Of(room1), Of(room2)}))
        << "the scene's controllers, seen again by every tunnel, are held once";
    // The rooms bind hubs of their own; the handler has to hold the scene's.
    EXPECT_EQ(handler->hub, c.Resolve<SignalHub>());
}

TEST_F(SceneStateHandlerTest, AddSwitchableKeepsTheFirstRegistrationOnly) {
    SceneStateHandler handler;
    SceneA a;
    SceneB b;
    EXPECT_TRUE(handler.AddSwitchable(&a));
    // Starting from a, the list adds b and skips both a and the second b. Order follows the first
    // registration, and the return value of the single call tells whether anything was added.
    handler.AddSwitchables({&b, &a, &b});
    EXPECT_FALSE(handler.AddSwitchable(&a));
    EXPECT_EQ(handler.switchables(), (std::vector<ISwitchableByState*>{&a, &b}));
}

TEST_F(SceneStateHandlerTest, ContextMadeLaterAddsItsControllersAndTakesThemAlongWhenItEnds) {
    SceneContext* context = MakeScene();
    context->Run();
    Container& c = *context->GetContainer();
    auto* handler = c.Resolve<SceneStateHandler>();

    // A character made at run time, injected by the scene container.
    SceneObject* character = SceneObject::CreateDormant("Character", nullptr, scene);
    character->AddComponent<SceneObjectContext>();
    character->AddComponent<Bindings>()->bind = [](Di::Container& sub) {
        sub.BindInterfacesAndSelfTo<RoomC>().AsSingle().NonLazy();
        sub.BindInterfacesAndSelfTo<SceneObjectContextSwitchableTunnel>().AsSingle().NonLazy();
    };
    // The injection comes before the wake, so the character's context already belongs to the scene
    // container when its tunnel looks for the handler.
    c.InjectSceneObject(*character);
    character->Wake();
    ISwitchableByState* added = Of(character);
    // SceneA and SceneB were collected by the run; the character's controller is the third and
    // goes to the end.
    EXPECT_EQ(handler->switchables().size(), 3u);
    EXPECT_EQ(handler->switchables().back(), added);

    Object::Destroy(character);
    // Destroy takes effect with the frame, so a step of zero length completes it without letting
    // time pass.
    engine.Step(0.0);
    EXPECT_EQ(handler->switchables(), (std::vector<ISwitchableByState*>{c.Resolve<SceneA>(), c.Resolve<SceneB>()}))
        << "the scene's own controllers stay";
}
