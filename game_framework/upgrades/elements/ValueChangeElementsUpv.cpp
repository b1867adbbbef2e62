/*
 * Two row elements that tell the player what the next level does to a value: one prints the
 * amount, the other picks a text by direction. Both read nextValueDelta from the row's model at
 * each Validate and keep no copy of it.
 */
#include "game_framework/upgrades/elements/ValueChangeElementsUpv.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "game_framework/upgrades/UpgradePropertyModel.h"
#include "game_framework/upgrades/UpgradePropertyView.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(ValueChangeAmountElementUpv);
ENG_REGISTER_TYPE(ValueChangeLabelElementUpv);

void ValueChangeAmountElementUpv::Fields(Eng::FieldVisitor& v) {
    UpgradePropertyViewElement::Fields(v);
    v.Field("_prefix", _prefix);
    v.Field("_setPlusSignIfPositive", _setPlusSignIfPositive);
    v.Field("_text", _text);
}

void ValueChangeAmountElementUpv::Validate(bool) {
    if (!_text) return;
    const double delta = view()->model()->nextValueDelta();
    // A fall brings its own minus sign from the number, so only a rise needs a sign added: with
    // the prefix "Speed " and the flag set, 5 gives "Speed +5" and -5 gives "Speed -5".
    _text->text = _prefix + (delta > 0 && _setPlusSignIfPositive ? "+" : "") + Eng::Format("{0}", delta);
    _text->sceneObject()->SetActive(delta != 0);
}

void ValueChangeLabelElementUpv::Fields(Eng::FieldVisitor& v) {
    UpgradePropertyViewElement::Fields(v);
    v.Field("_labelNegative", _labelNegative);
    v.Field("_labelPositive", _labelPositive);
    v.Field("_labelNoChange", _labelNoChange);
    v.Field("_text", _text);
}

void ValueChangeLabelElementUpv::Validate(bool) {
    if (!_text) return;
    const double delta = view()->model()->nextValueDelta();
    // A delta of 2 picks _labelNegative, -2 picks _labelPositive, and only an exact 0 picks
    // _labelNoChange.
    _text->text = delta == 0 ? _labelNoChange : delta > 0 ? _labelNegative : _labelPositive;
}

}  // namespace OrvikCore::Game
