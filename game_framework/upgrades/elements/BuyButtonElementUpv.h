#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game_framework/upgrades/UpgradePropertyViewElement.h"

namespace OrvikCore::Game {

// Buys the next purchase with the player's money: the price as a whole number (the amount the
// button shows) is taken, then the model upgrades.
class BuyButtonElementUpv : public UpgradePropertyViewElement {
public:
    // Earned money covers the price, not locked and below the maximum level.
    bool CanBuy() const;
    // What a click takes: the price truncated to a whole number.
    double PayablePrice() const;
    void Buy();

    void InitInternal() override;
    void Validate(bool animate) override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Text> _txtPrice;
    Eng::Ref<Eng::Button> _button;
};

}  // namespace OrvikCore::Game
