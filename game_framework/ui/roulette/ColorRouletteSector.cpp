/*
 * Turns a button press on one wheel sector into its onClick signal, which ColorRouletteView
 * listens to, and lets the wheel set the sector's colour and marker. Parts that are not assigned
 * are skipped.
 */
#include "game_framework/ui/roulette/ColorRouletteSector.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(ColorRouletteSector);

void ColorRouletteSector::Fields(Eng::FieldVisitor& v) {
    CoreUIView::Fields(v);
    v.Field("_btn", _btn);
    v.Field("_image", _image);
    v.Field("_marker", _marker);
}

void ColorRouletteSector::Awake() {
    // The sectors' rectangles overlap around the wheel: only the sector's own shape takes clicks.
    if (_image) _image->alphaHitTestMinimumThreshold = 1.0f;
    // Listeners get no sector with the signal, so the wheel captures the sector when it
    // subscribes.
    if (_btn) _btn->onClick.AddListener([this] { onClick.Dispatch(); });
}

void ColorRouletteSector::SetColor(const Eng::Color& value) {
    if (_image) _image->color = value;
}

void ColorRouletteSector::SetMarker(bool value) {
    if (_marker) _marker->SetActive(value);
}

}  // namespace OrvikCore::Game
