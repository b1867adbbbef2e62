#pragma once

#include "game_framework/upgrades/UpgradePropertyViewElement.h"

namespace OrvikCore::Game {

// A scale pulse of its own object at every change of the row's model, in real time (the dialog
// keeps the game paused).
class PulseScaleOnUpgradeElementUpv : public UpgradePropertyViewElement {
public:
    void Validate(bool animate) override { (void)animate; }
    void OnUpgrade() override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    float _fromScale = 1.0f;
    float _toScale = 1.2f;
    float _duration = 0.5f;
};

}  // namespace OrvikCore::Game
