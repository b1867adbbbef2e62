#pragma once

#include "game_framework/softcurrency/SoftCurrencyCollectModel.h"

namespace OrvikCore::Game {

// The player's money, saved under "SoftCurrencyAmount" as a double whose default is the
// settings' start amount. Everything that earns or spends money goes through it; one per scene,
// while the earned amount lives in the save file.
class PlayerSoftCurrencyCollectModel : public SoftCurrencyCollectModel {
public:
    explicit PlayerSoftCurrencyCollectModel(std::shared_ptr<Eng::ISaveStore> store);
};

}  // namespace OrvikCore::Game
