#pragma once

#include "game_framework/softcurrency/SoftCurrencyConsumer.h"

namespace OrvikCore::Game {

class PlayerSoftCurrencyCollectModel;

// The player character's consumer: a picked piece earns its capacity, and every spending of the
// player's money thins out its carrier.
class PlayerSoftCurrencyConsumer : public SoftCurrencyConsumer {
public:
    PlayerSoftCurrencyCollectModel* collectModel = nullptr;

    double collectedAmount() override;
    void AddCurrency(int amount) override;
    void Construct() override;

protected:
    void Inject(Eng::Di::Injector& in) override;
};

}  // namespace OrvikCore::Game
