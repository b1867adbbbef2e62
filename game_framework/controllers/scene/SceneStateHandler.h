#pragma once

#include "game_framework/api/ISwitchableByState.h"
#include "game_framework/controllers/CoreController.h"

#include <vector>

namespace OrvikCore::Game {

// Collects the state-switchable controllers of the scene and, through their tunnels, of its
// sub-contexts. Switching them by state is the game's subclass's work.
class SceneStateHandler : public InSceneController {
public:
    // Every controller of the scene context bound under ISwitchableByState.
    std::vector<ISwitchableByState*> switchablesByState;

    // False when the list already holds this controller.
    bool AddSwitchable(ISwitchableByState* switchable);
    void AddSwitchables(const std::vector<ISwitchableByState*>& switchables);
    // For a sub-context that ends before the scene: its controllers go with it.
    void RemoveSwitchable(ISwitchableByState* switchable);

    // In registration order, without duplicates.
    const std::vector<ISwitchableByState*>& switchables() const { return _switchables; }

    void Construct() override;

protected:
    void Inject(Eng::Di::Injector& in) override {
        InSceneController::Inject(in);
        in(switchablesByState);
    }

    std::vector<ISwitchableByState*> _switchables;
};

}  // namespace OrvikCore::Game
