#pragma once

#include "game_framework/saves/SaveProperty.h"

namespace OrvikCore::Game {

// Bound with the project context but never read or assigned: the player's money is a double
// under the same key. It starts with saving off so that it can never write an int there.
class SoftCurrencyAmountSaveProperty : public SaveProperty<int> {
public:
    explicit SoftCurrencyAmountSaveProperty(std::shared_ptr<Eng::ISaveStore> store) : SaveProperty(std::move(store)) {
        allowToSave = false;
    }
    std::string_view key() const override { return "SoftCurrencyAmount"; }
    int defaultValue() override;
};

}  // namespace OrvikCore::Game
