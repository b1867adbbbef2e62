/*
 * Recolours a row's image or text while its upgrade is locked. InitInternal saves the original
 * colour and Validate sets either that or the locked look, so InitInternal has to run before the
 * first Validate, as the row's Init ensures.
 */
#include "game_framework/upgrades/elements/LockedElementsUpv.h"

#include "engine/data/TypeRegistry.h"
#include "game_framework/upgrades/UpgradePropertyModel.h"
#include "game_framework/upgrades/UpgradePropertyView.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(LockedMaterialSwitchElementUpv);
ENG_REGISTER_TYPE(LockedTextColorSwitchElementUpv);

void LockedMaterialSwitchElementUpv::Fields(Eng::FieldVisitor& v) {
    LockedElementUpv::Fields(v);
    v.Field("_image", _image);
    v.Field("_lockedMat", _lockedMat);
}

void LockedMaterialSwitchElementUpv::InitInternal() {
    if (_image) _defaultColor = _image->color;
}

void LockedMaterialSwitchElementUpv::Validate(bool) {
    if (!_image) return;
    const bool locked = view()->model()->locked();
    // Tinted from the saved colour, not the current one, so repeated refreshes do not add up: 0.8
    // under a 0.5 tint stays 0.4 rather than falling to 0.2. Without a material the image keeps
    // its own colour.
    _image->color = locked && _lockedMat ? _defaultColor * _lockedMat->color() : _defaultColor;
}

void LockedTextColorSwitchElementUpv::Fields(Eng::FieldVisitor& v) {
    LockedElementUpv::Fields(v);
    v.Field("_text", _text);
    v.Field("_lockedColor", _lockedColor);
}

void LockedTextColorSwitchElementUpv::InitInternal() {
    if (_text) _defaultColor = _text->color;
}

void LockedTextColorSwitchElementUpv::Validate(bool) {
    if (_text) _text->color = view()->model()->locked() ? _lockedColor : _defaultColor;
}

}  // namespace OrvikCore::Game
