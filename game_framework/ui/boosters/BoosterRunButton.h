#pragma once

#include "game_framework/ui/boosters/BoosterButton.h"

namespace OrvikCore::Game {

// Spends one booster; usable only while some are left and the booster's runner is available.
class BoosterRunButton : public BoosterButton {
public:
    std::function<void()> action() override;
    void InitInternal() override;

protected:
    void ValidateInternal(bool animate) override;
};

}  // namespace OrvikCore::Game
