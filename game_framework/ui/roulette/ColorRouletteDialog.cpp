/*
 * Registers the roulette dialog's type and lists its wheel, buy button and price text after the
 * base dialog's fields.
 */
#include "game_framework/ui/roulette/ColorRouletteDialog.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(ColorRouletteDialog);

void ColorRouletteDialog::Fields(Eng::FieldVisitor& v) {
    UIDialogWindow::Fields(v);
    v.Field("_roulette", _roulette);
    v.Field("_btnBuy", _btnBuy);
    v.Field("_txtPrice", _txtPrice);
}

}  // namespace OrvikCore::Game
