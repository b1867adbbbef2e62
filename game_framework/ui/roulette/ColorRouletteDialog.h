#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game_framework/ui/roulette/ColorRouletteView.h"
#include "game_framework/ui/windows/UIDialogWindow.h"

namespace OrvikCore::Game {

// A dialog around the colour roulette with a buy button and a price; whoever opens it wires the
// button and writes the price.
class ColorRouletteDialog : public UIDialogWindow {
public:
    ColorRouletteView* roulette() const { return _roulette.Get(); }
    Eng::Button* btnBuy() const { return _btnBuy.Get(); }
    Eng::Text* txtPrice() const { return _txtPrice.Get(); }

    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<ColorRouletteView> _roulette;
    Eng::Ref<Eng::Button> _btnBuy;
    Eng::Ref<Eng::Text> _txtPrice;
};

}  // namespace OrvikCore::Game
