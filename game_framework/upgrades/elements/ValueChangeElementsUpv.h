#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game_framework/upgrades/UpgradePropertyViewElement.h"

namespace OrvikCore::Game {

// What the next level adds: the prefix, "+" for a rise when asked, and the amount; hidden while
// the next level changes nothing.
class ValueChangeAmountElementUpv : public UpgradePropertyViewElement {
public:
    void Validate(bool animate) override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    std::string _prefix;
    bool _setPlusSignIfPositive = false;
    Eng::Ref<Eng::Text> _text;
};

// A label for the direction of the next level's change. A rising value shows `_labelNegative`
// and a falling one `_labelPositive`: the names are the designer's, who fills them in that sense.
class ValueChangeLabelElementUpv : public UpgradePropertyViewElement {
public:
    void Validate(bool animate) override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    std::string _labelNegative;
    std::string _labelPositive;
    std::string _labelNoChange;
    Eng::Ref<Eng::Text> _text;
};

}  // namespace OrvikCore::Game
