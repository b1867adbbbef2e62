/*
 * Tests an item and a finish trigger placed under a Level object, without a scene context. The
 * fixture binds a signal hub in a container of its own and injects each item by hand, then tests
 * call the item or move physics bodies and listen on that hub. The two tests cover finding the
 * level, computing and keeping bounds, and announcing destruction or the finish just once.
 */
#include "game_framework/levels/FinishTriggerEnter.h"
#include "game_framework/levels/LevelItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/arrangers/BoundsMB.h"
#include "game_framework/levels/Level.h"
#include "game_framework/signals/OCSgnl.h"

namespace LevelItemTestTypes {

class Crate : public OrvikCore::Game::LevelItem {};

// Something that can reach the finish.
class Runner : public Eng::Behaviour, public OrvikCore::Game::IFinisher {};

}  // namespace LevelItemTestTypes

namespace {

using namespace OrvikCore::Game;
using LevelItemTestTypes::Crate;
using LevelItemTestTypes::Runner;

class LevelItemTest : public ::testing::Test {
protected:
    // Places the item below the level unless a parent is given, so that it can find its Level
    // among its ancestors, then injects it, since no context does so here.
    template <class T>
    T* Item(const char* name, Eng::Transform* parent = nullptr) {
        auto* item = Eng::SceneObject::Create(name, parent ? parent : levelObject->transform())->AddComponent<T>();
        container.Inject(*item);
        return item;
    }
    // A body that can set off triggers. Gravity is off so that it stays where the test puts it.
    Eng::SceneObject* Mover(const char* name, Eng::Vector3 at) {
        Eng::SceneObject* o = Eng::SceneObject::Create(name);
        o->transform()->SetPosition(at);
        o->AddComponent<Eng::SphereCollider>();
        o->AddComponent<Eng::Rigidbody>()->useGravity = false;
        return o;
    }

    // Comes first because the objects below are created by member initialisers, in this order, and
    // need a running engine.
    Eng::Engine engine;
    OrvikSignals::SignalHub hub{"Scene"};
    Eng::Di::Container container;
    Eng::SceneObject* levelObject = Eng::SceneObject::Create("Level");
    Level* level = levelObject->AddComponent<Level>();

    void SetUp() override { container.Bind<OrvikSignals::SignalHub>().FromInstance(&hub); }
};

TEST_F(LevelItemTest, KnowsItsLevelAndItsBoundsAndIsDestroyedOnce) {
    Crate* crate = Item<Crate>("Crate");
    EXPECT_EQ(crate->level(), level);
    auto* box = crate->sceneObject()->AddComponent<Eng::Renderer>();
    box->localBounds = Eng::Bounds({1, 0, 0}, {2, 2, 2});
    EXPECT_EQ(crate->bounds().center, Eng::Vector3(1, 0, 0));
    box->localBounds = Eng::Bounds({4, 0, 0}, {2, 2, 2});
    EXPECT_EQ(crate->bounds().center, Eng::Vector3(1, 0, 0));  // kept
    // Passing false measures the renderer again, giving 4, while bounds() still returns the kept
    // 1.
    EXPECT_EQ(crate->GetBounds(false).center, Eng::Vector3(4, 0, 0));
    // An editable box wins over the renderers.
    Crate* boxed = Item<Crate>("Boxed");
    boxed->sceneObject()->AddComponent<Eng::Renderer>()->localBounds = Eng::Bounds({1, 0, 0}, {2, 2, 2});
    // Added before bounds() is first called on this item, because the first result is the one
    // kept.
    auto* editable = boxed->sceneObject()->AddComponent<BoundsMB>();
    editable->center = {0, 1, 0};
    editable->size = {3, 2, 1};
    EXPECT_EQ(boxed->bounds().center, Eng::Vector3(0, 1, 0));
    EXPECT_EQ(boxed->bounds().size(), Eng::Vector3(3, 2, 1));

    std::vector<LevelItem*> destroyed;
    hub.Get<OCSgnl::LevelItemSignals::Destroy>()->On([&](LevelItem* i) { destroyed.push_back(i); });
    crate->Destroy(0);
    // Capturing starts after the first Destroy, so the error can come only from the second, which
    // sends no signal.
    Eng::LogCapture log;
    crate->Destroy(0);
    EXPECT_EQ(destroyed, std::vector<LevelItem*>{crate});
    EXPECT_EQ(log.Messages(Eng::LogType::Error), std::vector<std::string>{"This Level Item has been already destroyed."});
}

TEST_F(LevelItemTest, TheFinishIsReachedOnceByTheFirstFinisher) {
    auto* finish = Item<FinishTriggerEnter>("Finish");
    finish->sceneObject()->AddComponent<Eng::BoxCollider>()->isTrigger = true;
    std::vector<IFinisher*> reached;
    hub.Get<OCSgnl::FinishTriggerSignals::Reached>()->On([&](IFinisher* f) { reached.push_back(f); });
    Eng::SceneObject* stone = Mover("Stone", {8, 0, 0});
    Eng::SceneObject* runner = Mover("Runner", {-8, 0, 0});
    // The finisher sits on a child of the moving object, not on the object with the collider.
    auto* finisher = Eng::SceneObject::Create("Body", runner->transform())->AddComponent<Runner>();
    (void)finisher;
    Eng::SceneObject* second = Mover("Second", {0, 8, 0});
    second->AddComponent<Runner>();
    // A frame with the bodies 8 units away, so that the moves below count as entering the trigger.
    engine.Step(0.02);

    // The stone enters but carries no finisher, so nothing is announced and the finish stays open
    // for the next body.
    stone->transform()->SetPosition({0.2f, 0, 0});
    engine.Step(0.02);
    EXPECT_TRUE(reached.empty());
    // The finisher is found on the entering object's ancestors only when the collider's own object
    // has none: here the body is a child, so the runner itself does not count.
    runner->AddComponent<Runner>();
    runner->transform()->SetPosition({0, 0.2f, 0});
    engine.Step(0.02);
    ASSERT_EQ(reached.size(), 1u);
    // Both the runner and its child now hold a Runner, and the one on the collider's own object is
    // reported.
    EXPECT_EQ(reached[0], runner->GetComponent<Runner>());
    // Another finisher enters the same trigger, but the finish has been used up and stays silent.
    second->transform()->SetPosition({0, -0.2f, 0});
    engine.Step(0.02);
    EXPECT_EQ(reached.size(), 1u);
    EXPECT_TRUE(finish->triggered());
}

}  // namespace
