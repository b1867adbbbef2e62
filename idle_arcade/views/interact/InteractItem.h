#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game_framework/core/InjCoreBehaviour.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace Eng {
class Collider;
}

namespace OrvikSDK::Modules::IdleArcade {

class InteractSpot;
class InteractorCharacterModel;

// Something in the world a character uses by standing next to it: a desk, a storage, a visitor, a
// buy spot. The interaction loop keeps the items of the highest priority around the character and
// uses them at once (instant) or after a filling pop-up; once, again and again while the character
// stays (repeatable), or until it moves, when it is told to stop (continued). Subclasses say what
// using it means.
class InteractItem : public OrvikCore::Game::InjCoreBehaviour {
public:
    // Local to the item: the loop's filling pop-up is shown, and has disappeared again.
    OrvikSignals::TheSignal<> onShowPopUp;
    OrvikSignals::TheSignal<> onHidePopUp;

    Eng::Transform* interactPopUpPoint() const { return _interactPopUpPoint.Get(); }
    const std::string& interactPopUpIcon() const { return _interactPopUpIcon; }
    // Seconds; 0 or less leaves the fill time to the module's setting.
    float interactTimeout() const { return _interactTimeout; }
    void interactTimeout(float value) { _interactTimeout = value; }
    bool instant() const { return _instant; }
    void instant(bool value) { _instant = value; }
    bool continued() const { return _continued; }
    void continued(bool value) { _continued = value; }
    bool repeatable() const { return _repeatable; }
    void repeatable(bool value) { _repeatable = value; }
    const std::vector<Eng::Ref<InteractSpot>>& spots() const { return _spots; }
    bool UseSpots() const { return _useSpots; }
    // Whether `collider` is the collider of one of the spots.
    bool IsSpotCollider(const Eng::Collider* collider) const;

    // Higher wins when several items are in reach.
    virtual int priority() const = 0;
    virtual bool CanInteract(InteractorCharacterModel* interactorModel);
    virtual void Interact(InteractorCharacterModel* interactorModel) = 0;
    virtual void StopInteraction(InteractorCharacterModel* interactorModel);

    void Fields(Eng::FieldVisitor& v) override;

protected:
    InteractItem() = default;

    Eng::Ref<Eng::Transform> _interactPopUpPoint;
    std::string _interactPopUpIcon;  // a sprite
    float _interactTimeout = -1;
    bool _instant = false;
    bool _continued = false;
    bool _repeatable = false;
    bool _useSpots = false;
    std::vector<Eng::Ref<InteractSpot>> _spots;
};

}  // namespace OrvikSDK::Modules::IdleArcade
