/*
 * Checks the factories that turn a template object into a live, injected component. The fixture
 * sets up a scene, a container that can supply a theme, and a template outside any scene; the
 * factories are then either bound or instantiated through that container. The widget records at
 * wake-up whether its dependency was already there, which is how the order of injection and waking
 * becomes visible.
 */
#include "game_framework/factories/BlueprintFactory.h"

#include "engine/core/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Factory.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace OrvikCore::Game;
using Eng::SceneObject;
using Eng::Transform;

namespace FactoryTests {

struct Theme {
    std::string name;
};

// Records whether it was injected before it woke.
class Widget : public Eng::Behaviour, public Eng::Di::IInjectable {
public:
    Theme* theme = nullptr;
    bool injectedAtAwake = false;
    void Inject(Eng::Di::Injector& in) override { in(theme); }
    // Awake runs once, so the flag keeps what was true at that moment even if the theme is set
    // later.
    void Awake() override { injectedAtAwake = theme != nullptr; }
    void Fields(Eng::FieldVisitor&) {}
};
ENG_REGISTER_TYPE(Widget);

using WidgetFactory = Eng::Di::Factory<Widget*(SceneObject*, Transform*)>;

class BlueprintFactoryTest : public ::testing::Test {
protected:
    BlueprintFactoryTest() {
        engine.SetActiveScene(engine.CreateScene("Game"));
        container.Bind<Theme>().AsSingle().WithArguments(Theme{"night"});
        blueprint->AddComponent<Widget>();
    }

    // Members are destroyed in reverse order, so the template goes first and the engine last.
    Eng::Engine engine;
    Eng::Di::Container container;
    std::unique_ptr<SceneObject> blueprint = SceneObject::CreateDetached("Window");
};

}  // namespace FactoryTests

using namespace FactoryTests;

TEST_F(BlueprintFactoryTest, BoundFactoryMakesInjectedInstancesUnderTheParent) {
    // The container hands out a WidgetFactory, and its Create is carried out by the
    // BlueprintFactoryEx named here.
    container.BindFactory<Widget*(SceneObject*, Transform*), WidgetFactory>().FromFactory<BlueprintFactoryEx<Widget>>();
    SceneObject* windows = SceneObject::Create("Windows");
    Widget* made = container.Resolve<WidgetFactory>()->Create(blueprint.get(), windows->transform());
    ASSERT_NE(made, nullptr);
    // The result must be a copy; the template's own component stays untouched as the source.
    EXPECT_NE(made, blueprint->GetComponent<Widget>());
    EXPECT_EQ(made->transform()->parent(), windows->transform());
    EXPECT_TRUE(made->injectedAtAwake);
    EXPECT_EQ(made->theme->name, "night");
}

TEST_F(BlueprintFactoryTest, SelfFactoryMakesARootInstanceFromTheTemplatesComponent) {
    // Made by the container without a binding, and given the template's component where the other
    // factory takes its object.
    BlueprintFactorySelf<Widget>* factory = container.Instantiate<BlueprintFactorySelf<Widget>>();
    Widget* made = factory->Create(blueprint->GetComponent<Widget>());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), nullptr);
    EXPECT_TRUE(made->injectedAtAwake);
}

TEST_F(BlueprintFactoryTest, NoTemplateIsAProgrammingError) {
    // The text carries the qualified type name, so renaming the namespace or Widget changes it.
    // Both factories must give the same message.
    const std::string expected =
        "Null prefab given to factory create method when instantiating object with type 'FactoryTests::Widget'.";
    try {
        container.Instantiate<BlueprintFactoryEx<Widget>>()->Create(nullptr, nullptr);
        // Reached only if Create returns, which would otherwise pass unnoticed.
        ADD_FAILURE() << "no exception";
    } catch (const Eng::Di::ContainerException& e) {
        EXPECT_EQ(e.what(), expected);
    }
    try {
        container.Instantiate<BlueprintFactorySelf<Widget>>()->Create(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const Eng::Di::ContainerException& e) {
        EXPECT_EQ(e.what(), expected);
    }
}
