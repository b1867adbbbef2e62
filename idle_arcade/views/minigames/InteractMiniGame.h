#pragma once

#include "engine/scene/Ref.h"
#include "idle_arcade/views/interact/InteractItem.h"

namespace OrvikSDK::Modules::IdleArcade {

class MiniGameView;

// The mini game's item: using it asks the run controller to start the mini game.
class InteractMiniGame : public InteractItem {
public:
    int priority() const override { return 1000; }
    // Dispatches MiniGameSignals.Interact on the mini game's hub.
    void Interact(InteractorCharacterModel* interactorModel) override;

    // The mini game on the same object, found on first use and kept.
    MiniGameView* miniGame();

private:
    Eng::Ref<MiniGameView> _miniGame;
};

}  // namespace OrvikSDK::Modules::IdleArcade
