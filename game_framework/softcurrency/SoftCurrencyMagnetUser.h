#pragma once

#include "engine/physics/PhysicsTypes.h"
#include "game_framework/levels/LevelItem.h"

namespace OrvikCore::Game {

class SoftCurrencyMagnetController;

// Pulls the money pieces within `radius` toward itself while `active` (a scene with one needs
// the magnet switched on in the settings).
class SoftCurrencyMagnetUser : public LevelItem {
public:
    bool active = true;
    float radius = 1.0f;
    // Distance per second.
    float force = 1.0f;
    int layerMask = Eng::LayerMasks::AllLayers;
    Eng::QueryTriggerInteraction queryTriggerInteraction = Eng::QueryTriggerInteraction::UseGlobal;

    SoftCurrencyMagnetController* controller = nullptr;

    void Construct() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;
};

}  // namespace OrvikCore::Game
