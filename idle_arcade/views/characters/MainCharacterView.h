#pragma once

#include "engine/di/Interfaces.h"
#include "engine/scene/Ref.h"
#include "idle_arcade/api/ILooseRigidbodyRunner.h"
#include "idle_arcade/views/characters/InteractorCharacterView.h"

namespace OrvikSDK::Modules::IdleArcade {

// The player character: the body the joystick runner moves.
class MainCharacterView : public InteractorCharacterView, public ILooseRigidbodyRunner {
public:
    using Interfaces = Eng::Di::Interfaces<ILooseRigidbodyRunner>;

    // The hash of the animator trigger "RainBills".
    static int RainBillsTrigger();

    // Where the bills the player pays fly from.
    Eng::Transform* rainBillsPoint() const { return _rainBillsPoint.Get(); }

    bool killed() const override { return _killed; }
    void SetKilled(bool value) { _killed = value; }
    Eng::Rigidbody* rigidbody() override { return CharacterView::rigidbody(); }
    void StartMoving() override;
    void Moving(float normalizedSpeed) override { CharacterView::Moving(normalizedSpeed); }
    // Also resets both speed parameters.
    void StopMoving() override;
    void SetRainBills();

    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Transform> _rainBillsPoint;
    bool _killed = false;
};

}  // namespace OrvikSDK::Modules::IdleArcade
