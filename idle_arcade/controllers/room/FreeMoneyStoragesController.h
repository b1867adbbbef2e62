#pragma once

#include "game_framework/controllers/ControllerInternal.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace OrvikSDK::Modules::IdleArcade {

class MoneyStoragesList;
class Room;

// The free piles of a room under construction: each is saved under the room's object name
// followed by its index, and they fill one after another when the room opens.
class FreeMoneyStoragesController : public OrvikCore::Game::ControllerInternal<> {
public:
    static constexpr double kRestoreInterval = 0.15;

    Room* room = nullptr;
    MoneyStoragesList* moneyStorages = nullptr;

    ~FreeMoneyStoragesController() override;
    void Construct() override;
    // Restores the piles in order, 150 ms of real time apart.
    void Restore();

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    OrvikSignals::CallbackHandle _onActivate;
};

}  // namespace OrvikSDK::Modules::IdleArcade
