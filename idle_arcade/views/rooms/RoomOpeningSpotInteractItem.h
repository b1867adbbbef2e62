#pragma once

#include "engine/scene/Ref.h"
#include "idle_arcade/views/interact/InteractItem.h"

namespace OrvikSDK::Modules::IdleArcade {

class RoomOpeningSpot;

// Standing on an open room opening spot pays into it; only the player pays, never an assistant.
class RoomOpeningSpotInteractItem : public InteractItem {
public:
    RoomOpeningSpot* roomOpeningSpot();

    int priority() const override { return 2000; }
    bool CanInteract(InteractorCharacterModel* interactorModel) override;
    void Interact(InteractorCharacterModel* interactorModel) override;
    void StopInteraction(InteractorCharacterModel* interactorModel) override;

    void Fields(Eng::FieldVisitor& v) override { InteractItem::Fields(v); }

private:
    Eng::Ref<RoomOpeningSpot> _roomOpeningSpot;
};

}  // namespace OrvikSDK::Modules::IdleArcade
