#include "game_framework/upgrades/elements/BuyButtonElementUpv.h"

#include <cmath>

#include "engine/data/TypeRegistry.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/upgrades/UpgradePropertyModel.h"
#include "game_framework/upgrades/UpgradePropertyView.h"
#include "game_framework/upgrades/UpgradesDialog.h"
#include "signals_toolkit/tools/TextFormatter.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(BuyButtonElementUpv);

void BuyButtonElementUpv::Fields(Eng::FieldVisitor& v) {
    UpgradePropertyViewElement::Fields(v);
    v.Field("_txtPrice", _txtPrice);
    v.Field("_button", _button);
}

void BuyButtonElementUpv::InitInternal() {
    if (_button) _button->onClick.AddListener([this] { Buy(); });
}

bool BuyButtonElementUpv::CanBuy() const {
    UpgradePropertyModel* model = view()->model();
    return view()->dialog()->playerSoftCurrencyCollectModel->earned() >= model->price() && !model->locked() &&
           !model->isMaxLevel();
}

double BuyButtonElementUpv::PayablePrice() const { return std::trunc(view()->model()->price()); }

// Checked again at the click: money may have gone since the button was last refreshed, and an
// unchecked Use would take less than the price for a whole purchase.
void BuyButtonElementUpv::Buy() {
    if (!CanBuy()) return;
    view()->dialog()->playerSoftCurrencyCollectModel->Use(PayablePrice());
    view()->model()->TryUpgrade();
}

void BuyButtonElementUpv::Validate(bool) {
    UpgradePropertyModel* model = view()->model();
    if (_txtPrice) _txtPrice->text = model->isMaxLevel() ? "-" : Tools::TextFormatter::ToIdleFormat(PayablePrice(), 2, 1);
    if (_button) _button->SetInteractable(CanBuy());
}

}  // namespace OrvikCore::Game
