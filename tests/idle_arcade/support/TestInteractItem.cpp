/*
 * Lets tests place an interactable item from code and watch its use through counters and a
 * callback.
 */
#include "tests/idle_arcade/support/TestInteractItem.h"

#include "engine/data/TypeRegistry.h"

namespace IdleArcadeTest {

ENG_REGISTER_TYPE(TestInteractItem);

void TestInteractItem::Fields(Eng::FieldVisitor& v) {
    InteractItem::Fields(v);
    v.Field("priorityValue", priorityValue);
}

void TestInteractItem::Interact(OrvikSDK::Modules::IdleArcade::InteractorCharacterModel*) {
    ++interacts;
    // Runs after the count, so a callback sees its own use included: 1 at the first.
    if (onInteract) onInteract(*this);
}

TestInteractItem& TestInteractItem::Make(const std::string& name, const Eng::Vector3& position, int priority) {
    Eng::SceneObject* object = Eng::SceneObject::Create(name);
    object->transform()->SetPosition(position);
    auto* box = object->AddComponent<Eng::BoxCollider>();
    box->isTrigger = true;
    box->size = Eng::Vector3(0.6f, 0.6f, 0.6f);
    // Raised by half the height, 0.6 / 2 = 0.3, so the box stands on the position and reaches 0.6
    // above it.
    box->center = Eng::Vector3(0, 0.3f, 0);
    auto* item = object->AddComponent<TestInteractItem>();
    item->priorityValue = priority;
    item->SetPopUpPoint(object->transform());
    return *item;
}

}  // namespace IdleArcadeTest
