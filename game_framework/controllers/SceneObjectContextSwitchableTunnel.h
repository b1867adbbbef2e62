#pragma once

#include "engine/di/Kernel.h"
#include "game_framework/api/ISwitchableByState.h"
#include "game_framework/controllers/CoreController.h"

#include <vector>

namespace OrvikCore::Game {

class SceneStateHandler;

// Bound in a room or character context: hands the state-switchable controllers that context sees
// to the scene's handler, and takes back those it added when the context ends first.
class SceneObjectContextSwitchableTunnel : public CoreController, public Eng::Di::IDisposable {
public:
    SceneStateHandler* sceneStateHandler = nullptr;
    std::vector<ISwitchableByState*> switchableByStates;

    void Construct() override;
    void Dispose() override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    std::vector<ISwitchableByState*> _added;
};

}  // namespace OrvikCore::Game
