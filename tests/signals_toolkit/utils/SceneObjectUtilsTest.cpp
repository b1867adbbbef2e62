/*
 * Checks the helpers that destroy, find, relayer and copy scene objects. Tests build small
 * hierarchies in a live engine and hold a Ref to whatever is destroyed, because destruction is
 * carried out by the next engine.Step and a raw pointer could not tell that the object is gone.
 * The copy tests use a small component with one value to see that data travels with the object.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "signals_toolkit/utils/BlueprintUtils.h"
#include "signals_toolkit/utils/SceneObjectExtensions.h"

namespace SceneObjectUtilsTestTypes {
// Fields reports value to the engine's visitor. The blueprint test sets it to 7 and expects 7 in
// the copy, so the two must stay in step.
class Tagged : public Eng::Component {
public:
    int value = 0;
    void Fields(Eng::FieldVisitor& v) override { v.Field("value", value); }
};
}  // namespace SceneObjectUtilsTestTypes

ENG_REGISTER_TYPE(SceneObjectUtilsTestTypes::Tagged);

namespace OrvikCore::Tools {
namespace {

using Eng::Ref;
using Eng::SceneObject;
using SceneObjectUtilsTestTypes::Tagged;

class SceneObjectUtilsTest : public ::testing::Test {
protected:
    Eng::Engine engine;
};

TEST_F(SceneObjectUtilsTest, DestroyedMeansHeldOnceAndGoneNow) {
    SceneObject* o = SceneObject::Create("O");
    const Ref<SceneObject> held(o);
    // A Ref that has not held anything is empty, not destroyed; the two must be told apart.
    EXPECT_FALSE(SceneObjectExtensions::IsDestroyed(Ref<SceneObject>()));
    EXPECT_FALSE(SceneObjectExtensions::IsDestroyed(held));
    SceneObjectExtensions::DestroySceneObject(o);
    EXPECT_FALSE(SceneObjectExtensions::IsDestroyed(held));  // at the end of the frame
    engine.Step(0.02);
    EXPECT_TRUE(SceneObjectExtensions::IsDestroyed(held));
}

TEST_F(SceneObjectUtilsTest, ComponentsComeAndGoWithoutTheirObject) {
    SceneObject* o = SceneObject::Create("O");
    Tagged* first = ComponentExtensions::GetOrAddComponent<Tagged>(*o->transform());
    // The second call must find the first component and not add another.
    EXPECT_EQ(ComponentExtensions::GetOrAddComponent<Tagged>(*o->transform()), first);
    const Ref<Tagged> component(first);
    SceneObjectExtensions::DestroyComponent(first);
    engine.Step(0.02);
    EXPECT_FALSE(component);
    EXPECT_FALSE(o->destroyed());

    SceneObject* child = SceneObject::Create("Child", o->transform());
    const Ref<SceneObject> childRef(child);
    // Given a transform, the call destroys the object that owns it, not just the component.
    SceneObjectExtensions::DestroySceneObject(child->transform());
    engine.Step(0.02);
    EXPECT_FALSE(childRef);
}

TEST_F(SceneObjectUtilsTest, LayersReachEveryDescendant) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* a = SceneObject::Create("A", root->transform());
    SceneObject* b = SceneObject::Create("B", a->transform());
    // An inactive object must be reached too, and the root itself gets the layer as well.
    b->SetActive(false);
    SceneObjectExtensions::SetLayerRecursively(*root, 9);
    for (SceneObject* o : {root, a, b}) EXPECT_EQ(o->layer(), 9) << o->name();
}

TEST_F(SceneObjectUtilsTest, BlueprintInstancesKeepTheTemplateNameAndLocalPlacement) {
    SceneObject* blueprint = SceneObject::Create("Crate");
    blueprint->transform()->SetLocalPosition({1, 2, 3});
    blueprint->AddComponent<Tagged>()->value = 7;
    SceneObject* parent = SceneObject::Create("Shelf");
    parent->transform()->SetPosition({10, 0, 0});

    // The blueprint's local (1, 2, 3) is kept under the new parent at x 10, so the copy stands at
    // (11, 2, 3) in the world.
    SceneObject* copy = BlueprintUtils::Instantiate(blueprint, parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Crate");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->position(), Eng::Vector3(11, 2, 3));

    // Given a component, the call copies the whole object and returns the matching component of
    // the copy. A null parent is allowed; a null blueprint is not.
    Tagged* tagged = BlueprintUtils::Instantiate(blueprint->GetComponent<Tagged>(), nullptr);
    ASSERT_NE(tagged, nullptr);
    EXPECT_EQ(tagged->name(), "Crate");
    EXPECT_EQ(tagged->value, 7);
    EXPECT_FALSE(BlueprintTransformExtensions::RevertAllAddedChildren(*copy->transform()));
}

TEST_F(SceneObjectUtilsTest, AMissingBlueprintIsLoggedAndThrown) {
    Eng::LogCapture log;
    // The casts choose between the object and the component form, which a bare nullptr could not.
    // Each form logs once before it throws, hence two equal messages.
    EXPECT_THROW(BlueprintUtils::Instantiate(static_cast<SceneObject*>(nullptr), nullptr), std::invalid_argument);
    EXPECT_THROW(BlueprintUtils::Instantiate(static_cast<Tagged*>(nullptr), nullptr), std::invalid_argument);
    EXPECT_EQ(log.Messages(Eng::LogType::Exception), (std::vector<std::string>{"Instance is null", "Instance is null"}));
}

}  // namespace
}  // namespace OrvikCore::Tools
