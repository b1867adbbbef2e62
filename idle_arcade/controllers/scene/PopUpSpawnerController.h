#pragma once

#include "engine/math/Vector3.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace OrvikCore::Game {
class PopUpsController;
}

namespace OrvikSDK::Modules::IdleArcade {

// The floating notices over the world: "Max" when something is full (at most one per
// popUpMinRepeatInterval of game time) and "NoMoney" when a payment runs dry.
class PopUpSpawnerController : public OrvikCore::Game::ControllerInternal<> {
public:
    OrvikCore::Game::PopUpsController* popUpsController = nullptr;

    ~PopUpSpawnerController() override;
    // Listens to IASgnl.Misc.Max on the scene hub.
    void Construct() override;

    void SpawnMax(const Eng::Vector3& position);
    void SpawnNoMoney(const Eng::Vector3& position);

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void FlyUp(const char* id, const Eng::Vector3& position, const Eng::Vector3& worldOffset);

    // Game time of the last "Max"; the first second of a game shows none.
    float _lastTimeNoSpaceRan = 0;
    OrvikSignals::CallbackHandle _max;
};

}  // namespace OrvikSDK::Modules::IdleArcade
