#pragma once

#include <functional>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "idle_arcade/views/interact/InteractItem.h"

namespace IdleArcadeTest {

// An item of the tests: a priority set by hand, counts of its uses and stops, and a switch for
// whether it may be used.
class TestInteractItem : public OrvikSDK::Modules::IdleArcade::InteractItem {
public:
    int priorityValue = 1000;
    bool canInteract = true;
    int interacts = 0;
    int stops = 0;
    // Called at each use, after the count.
    std::function<void(TestInteractItem&)> onInteract;

    int priority() const override { return priorityValue; }
    bool CanInteract(OrvikSDK::Modules::IdleArcade::InteractorCharacterModel*) override { return canInteract; }
    void Interact(OrvikSDK::Modules::IdleArcade::InteractorCharacterModel*) override;
    void StopInteraction(OrvikSDK::Modules::IdleArcade::InteractorCharacterModel*) override { ++stops; }

    // The designer's flags, for items made by a test.
    void SetUp(float timeout, bool instant, bool continued, bool repeatable) {
        _interactTimeout = timeout, _instant = instant, _continued = continued, _repeatable = repeatable;
    }
    void SetPopUpPoint(Eng::Transform* point) { _interactPopUpPoint = point; }
    // Found only through spots; it has none.
    void UseSpotsWithoutSpots() { _useSpots = true; }

    void Fields(Eng::FieldVisitor& v) override;

    // A trigger box of half size 0.3 at `position` on a new object carrying the item.
    static TestInteractItem& Make(const std::string& name, const Eng::Vector3& position, int priority = 1000);
};

}  // namespace IdleArcadeTest
