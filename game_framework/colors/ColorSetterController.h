#pragma once

#include "engine/math/Color.h"
#include "game_framework/colors/ColorSetter.h"
#include "game_framework/core/InjCoreBehaviour.h"

#include <vector>

namespace OrvikCore::Game {

// Recolours every colour setter on its object and below it (inactive ones too), each from its own
// palette.
class ColorSetterController : public InjCoreBehaviour {
public:
    // Found once, then kept.
    const std::vector<ColorSetter*>& setters();
    void SetColor(const Eng::Color& color);
    // Entry `index` of every setter's palette, remembered for later validations.
    void SetColor(int index);
    int colorIndex() const { return _colorIndex; }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Start() override { ValidateInternal(false); }
    void ValidateInternal(bool animate) override;

    int _colorIndex = 0;

private:
    std::vector<ColorSetter*> _settersCached;
    bool _settersFound = false;
};

}  // namespace OrvikCore::Game
