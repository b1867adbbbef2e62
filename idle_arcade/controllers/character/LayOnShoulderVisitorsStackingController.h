#pragma once

#include <vector>

#include "engine/di/Interfaces.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "idle_arcade/api/IInteractionValidator.h"
#include "idle_arcade/controllers/character/VisitorsStackingController.h"

namespace OrvikSDK::Modules::IdleArcade {

class InteractorCharacterModel;
class LayOnShoulderVisitorsStackingCarrier;
class ProductStorage;
class VisitorCharacterView;

// The stack on a character's shoulder: each visitor picked up pops in over the shoulder and lands
// on the one below it, and the character takes no more visitors than the shoulder holds.
class LayOnShoulderVisitorsStackingController : public VisitorsStackingController, public IInteractionValidator {
public:
    using Interfaces = Eng::Di::Interfaces<IInteractionValidator>;

    // Seconds and units of the landing.
    static constexpr float kPopInDelay = 0.1f;
    static constexpr float kRestStep = 0.3f;
    static constexpr float kDropHeight = 0.4f;
    static constexpr float kLandDuration = 0.5f;
    static constexpr float kLandDelay = 0.02f;
    static constexpr float kLandDelayEach = 0.1f;
    static constexpr float kLayerFade = 0.2f;
    static constexpr float kTiltDegrees = 3.0f;

    LayOnShoulderVisitorsStackingCarrier* carrier = nullptr;

    ~LayOnShoulderVisitorsStackingController() override;
    // Also drops the shoulder when the character starts using a product storage.
    void Construct() override;

    // Keeps only as many visitor items as the shoulder has room for, the nearest; with no room,
    // none, and "Max" over the character.
    void ValidateItems(std::vector<InteractItem*>& interactionItems) override;

    // Visitors whose landing has not finished, in stacking order.
    std::vector<VisitorCharacterModel*> layingVisitors() const;

protected:
    void Inject(Eng::Di::Injector& in) override;
    void StackInternal(VisitorCharacterModel* visitor) override;
    void RemoveInternal(VisitorCharacterModel* visitor) override;
    void DropAllInternal() override;

private:
    // A landing under way: the pop-in and the fall onto the stack, both tied to the visitor.
    struct Laying {
        VisitorCharacterModel* visitor = nullptr;
        Eng::Ref<VisitorCharacterView> view;
        float scale = 1;
        Eng::Tween popIn;
        Eng::Tween land;
    };

    void OnStorageInteract(InteractorCharacterModel* who, ProductStorage* storage);
    // The visitor's landing ends where it is: popped in at once, no further fall.
    void EndLanding(VisitorCharacterModel* visitor);
    void Landed(VisitorCharacterModel* visitor);
    void LeaveCarrier(VisitorCharacterModel* visitor);
    void ShoulderPose(float weight);

    std::vector<Laying> _layingVisitors;
};

}  // namespace OrvikSDK::Modules::IdleArcade
