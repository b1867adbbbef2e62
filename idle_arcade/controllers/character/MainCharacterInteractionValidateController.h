#pragma once

#include "engine/di/Interfaces.h"
#include "engine/scene/Ref.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "idle_arcade/api/IInteractionValidator.h"

namespace OrvikSDK::Modules::IdleArcade {

class MainCharacterView;
class RoomParticipant;

// The player uses only what stands in its own room, not a storage of the next room seen through a
// wall: items of another room are dropped; items that belong to no room stay.
class MainCharacterInteractionValidateController : public OrvikCore::Game::ControllerInternal<>,
                                                   public IInteractionValidator {
public:
    using Interfaces = Eng::Di::Interfaces<IInteractionValidator>;

    MainCharacterView* mainCharacter = nullptr;

    void Construct() override;
    void ValidateItems(std::vector<InteractItem*>& interactionItems) override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    Eng::Ref<RoomParticipant> _mainCharacterRoomParticipant;
};

}  // namespace OrvikSDK::Modules::IdleArcade
