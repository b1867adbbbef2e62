/*
 * Checks the rule that sets the player's gait and speed by what it carries: it runs with empty
 * hands and walks while its stack or its carrier holds something. SetUp wires the real rule and
 * its collections into a container, with a test stack and a test carrier whose contents can be set
 * directly. A change of contents is announced through an onChange dispatch; after it the tests
 * read the gait from the view and the speed from the rule.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/providers/EngineEventProvider.h"
#include "idle_arcade/controllers/character/MainCharacterLooseRunnerSpeedController.h"
#include "idle_arcade/controllers/character/ProductsCarriersController.h"
#include "idle_arcade/controllers/character/VisitorsStackingController.h"
#include "idle_arcade/controllers/character/VisitorsStackingsCollection.h"
#include "idle_arcade/controllers/scene/ProductsController.h"
#include "idle_arcade/settings/IdleArcadeSettings.h"
#include "idle_arcade/views/carrying/ProductsCarrier.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"
#include "signals_toolkit/signals/SignalHub.h"
#include "tests/idle_arcade/support/TestScene.h"

namespace {

using namespace OrvikSDK::Modules::IdleArcade;
using MovingType = CharacterView::MovingType;
using OrvikCore::Tools::Extensions::ContainerExtensions;

// Stand-ins for what a character carries: only their counts matter to the speed rule.
int token;
// Both point at an int and must not be dereferenced; they only give the lists an entry to count.
VisitorCharacterModel* const aVisitor = reinterpret_cast<VisitorCharacterModel*>(&token);
ProductView* const aProduct = reinterpret_cast<ProductView*>(&token);

// Edits the inherited list directly and then raises onChange, so listeners see the new count.
// Stack and DropAll do not go through the three internal hooks, which can therefore stay empty.
class TestStack : public VisitorsStackingController {
public:
    void Stack() {
        _visitors.push_back(aVisitor);
        onChange.Dispatch();
    }
    void DropAll() {
        _visitors.clear();
        onChange.Dispatch();
    }

protected:
    void StackInternal(VisitorCharacterModel*) override {}
    void RemoveInternal(VisitorCharacterModel*) override {}
    void DropAllInternal() override {}
};

class TestCarrier : public ProductsCarrier {
public:
    // Unlike the stack, the carrier announces nothing here: after Add or Clear the test has to
    // dispatch the controller's onChange itself.
    void Add() { _products.push_back(aProduct); }
    void Clear() { _products.clear(); }
    Eng::Transform* container() override { return transform(); }
    void Fields(Eng::FieldVisitor&) override {}

protected:
    void AddInternal(ProductView*) override {}
    void GetOutInternal(ProductView*) override {}
    void Arrange(bool) override {}
    Eng::Vector3 GetPositionForNew(ProductView*) override { return {}; }
    void DropAllInternal() override {}
};

// One character's context: its view, its stack and carrier, and the speed rule.
class PlayerSpeedRuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Eng::SceneObject* object = Eng::SceneObject::Create("Player");
        view = object->AddComponent<MainCharacterView>();
        carrier = object->AddComponent<TestCarrier>();
        c.Bind<OrvikSignals::SignalHub>().FromSharedInstance(std::make_shared<OrvikSignals::SignalHub>("Scene"));
        c.Bind<OrvikCore::Game::OCLevelFacade>().FromInstance(object->AddComponent<IdleArcadeTest::TestLevelFacade>());
        c.Bind<MainCharacterView>().FromInstance(view);
        // The cast binds the carrier under its base type, while the fixture keeps the derived
        // pointer to reach Add and Clear.
        c.Bind<ProductsCarrier>().FromInstance(static_cast<ProductsCarrier*>(carrier));
        c.Bind<OrvikCore::Game::EngineEventProvider>().FromInstance(
            object->AddComponent<OrvikCore::Game::EngineEventProvider>());
        c.Bind<ProductsController>().FromInstance(&productsController);
        // One single instance under both types: the stack that the test resolves as TestStack is
        // the same object that others receive as VisitorsStackingController.
        c.Bind<VisitorsStackingController, TestStack>().To<TestStack>().AsSingle();
        ContainerExtensions::BindDefault<VisitorsStackingsCollection>(c);
        ContainerExtensions::BindDefault<ProductsCarriersController>(c);
        ContainerExtensions::BindDefault<MainCharacterLooseRunnerSpeedController>(c);
        // Comes after the last Bind, because the rule and its collections depend on the bindings
        // above.
        c.ResolveRoots();
        speed = c.Resolve<MainCharacterLooseRunnerSpeedController>();
        stack = c.Resolve<TestStack>();
        products = c.Resolve<ProductsCarriersController>();
    }

    // Declared first, so it is constructed before the scene object exists and destroyed after the
    // container.
    Eng::Engine engine;
    Eng::Di::Container c;
    ProductsController productsController;
    MainCharacterView* view = nullptr;
    TestCarrier* carrier = nullptr;
    MainCharacterLooseRunnerSpeedController* speed = nullptr;
    TestStack* stack = nullptr;
    ProductsCarriersController* products = nullptr;
};

TEST_F(PlayerSpeedRuleTest, ThePlayerRunsEmptyHandedAndWalksWhileItCarriesAVisitorOrAProduct) {
    const IdleArcadeSettings& settings = IdleArcadeSettings::def();
    EXPECT_EQ(view->movingType(), MovingType::Running) << "set running at start";
    EXPECT_EQ(speed->speed(), settings.runningSpeed);

    // Stack dispatches onChange itself, so the gait has changed by the time it returns.
    stack->Stack();
    EXPECT_EQ(view->movingType(), MovingType::Walking);
    EXPECT_EQ(speed->speed(), settings.walkingSpeed);
    stack->DropAll();
    EXPECT_EQ(view->movingType(), MovingType::Running);

    carrier->Add();
    // Stands for the announcement the test carrier does not make; the rule then finds one product
    // held.
    products->onChange.Dispatch();
    EXPECT_EQ(products->countAllHoldingProducts(), 1);
    EXPECT_EQ(view->movingType(), MovingType::Walking);
    EXPECT_EQ(speed->speed(), settings.walkingSpeed);
    // The stack was emptied earlier, so with the carrier empty too nothing is left to make the
    // player walk.
    carrier->Clear();
    products->onChange.Dispatch();
    EXPECT_EQ(speed->speed(), settings.runningSpeed);
}

}  // namespace
