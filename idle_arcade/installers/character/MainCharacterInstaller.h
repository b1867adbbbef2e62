#pragma once

#include "idle_arcade/installers/character/InteractorCharacterInstaller.h"
#include "idle_arcade/views/characters/MainCharacterView.h"

namespace OrvikSDK::Modules::IdleArcade {

// The player's character context: everything of a character, then the joystick runner with the
// speed rule of the player, and, when switched on, the same-room rule of what it uses and the start
// in the room the player was last in.
class MainCharacterInstaller : public InteractorCharacterInstaller<MainCharacterView> {
public:
    void InstallBindings() override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    bool _enableInteractionValidator = false;
    bool _enableMainCharacterSpawnSpots = false;
};

}  // namespace OrvikSDK::Modules::IdleArcade
