#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "game_framework/upgrades/UpgradePropertyViewElement.h"

namespace OrvikCore::Game {

// Buys the next purchase with a rewarded video: the model upgrades, unpaid, when the video closes
// with its reward.
class RvBuyButtonElementUpv : public UpgradePropertyViewElement {
public:
    // A runner with a video ready, not locked and below the maximum level.
    bool CanBuy() const;
    void Buy();

    void InitInternal() override;
    void Validate(bool animate) override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Button> _button;
};

}  // namespace OrvikCore::Game
