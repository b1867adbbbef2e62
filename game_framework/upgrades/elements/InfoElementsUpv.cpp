/*
 * Fills a row's texts and icon from its model. The row calls Validate on each element, which reads
 * the model through view() and writes to its own text or image; an element whose reference is
 * unset does nothing. The caption, description and icon come from the config, the level and value
 * from the model's current state.
 */
#include "game_framework/upgrades/elements/InfoElementsUpv.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "game_framework/upgrades/UpgradePropertyModel.h"
#include "game_framework/upgrades/UpgradePropertyView.h"

namespace OrvikCore::Game {

// PrefixedTextElementUpv is not registered, being only an abstract base for the last three.
ENG_REGISTER_TYPE(CaptionElementUpv);
ENG_REGISTER_TYPE(DescriptionElementUpv);
ENG_REGISTER_TYPE(IconElementUpv);
ENG_REGISTER_TYPE(LevelElementUpv);
ENG_REGISTER_TYPE(ValueElementUpv);
ENG_REGISTER_TYPE(ValueMeasuringUnitElementUpv);

void CaptionElementUpv::Fields(Eng::FieldVisitor& v) {
    UpgradePropertyViewElement::Fields(v);
    v.Field("_text", _text);
    v.Field("_suffix", _suffix);
}

void CaptionElementUpv::Validate(bool) {
    if (_text) _text->text = view()->model()->dataConfig().caption + _suffix;
}

void DescriptionElementUpv::Fields(Eng::FieldVisitor& v) {
    UpgradePropertyViewElement::Fields(v);
    v.Field("_text", _text);
}

void DescriptionElementUpv::Validate(bool) {
    if (_text) _text->text = view()->model()->dataConfig().description;
}

void IconElementUpv::Fields(Eng::FieldVisitor& v) {
    UpgradePropertyViewElement::Fields(v);
    v.Field("_image", _image);
}

void IconElementUpv::Validate(bool) {
    if (_image) _image->sprite = view()->model()->dataConfig().icon;
}

void PrefixedTextElementUpv::Fields(Eng::FieldVisitor& v) {
    UpgradePropertyViewElement::Fields(v);
    v.Field("_prefix", _prefix);
    v.Field("_text", _text);
}

void LevelElementUpv::Validate(bool) {
    // A prefix of "Lv " at level 3 gives "Lv 3".
    if (_text) _text->text = Eng::Format("{0}{1}", _prefix, view()->model()->level());
}

void ValueElementUpv::Validate(bool) {
    if (_text) _text->text = Eng::Format("{0}{1}", _prefix, view()->model()->value());
}

void ValueMeasuringUnitElementUpv::Validate(bool) {
    if (!_text) return;
    const std::optional<std::string> unit = view()->model()->valueMeasuringUnit();
    // An empty unit counts as none, or a bare prefix would be shown.
    const bool shown = unit && !unit->empty();
    // The row also collects inactive elements, so a hidden text is still refreshed and can return.
    _text->sceneObject()->SetActive(shown);
    if (shown) _text->text = _prefix + *unit;
}

}  // namespace OrvikCore::Game
