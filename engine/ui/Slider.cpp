/*
 * Keeps a value within two limits and shows it through the anchors of a fill and a handle. Setters
 * go through Set, which clamps, stores, redraws and notifies in that order, so listeners find the
 * rectangles already placed.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Eng {

ENG_REGISTER_TYPE(Slider);

void Slider::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.Field("fillRect", fillRect);
    v.Field("handleRect", handleRect);
    v.Field("minValue", _minValue);
    v.Field("maxValue", _maxValue);
    v.Field("wholeNumbers", _wholeNumbers);
    v.Field("value", _value);
}

void Slider::OnEnable() {
    // Bypasses Set, which would skip the redraw when the loaded value already fits.
    _value = Clamped(_value);
    UpdateVisuals();
}

float Slider::Clamped(float v) const {
    // The limits may stand in reverse order, so they are sorted for the clamp.
    v = Mathf::Clamp(v, std::fmin(_minValue, _maxValue), std::fmax(_minValue, _maxValue));
    return _wholeNumbers ? Mathf::Round(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float next = Clamped(v);
    if (next == _value) return;
    _value = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(_value);
}

void Slider::SetMinValue(float v) {
    _minValue = _wholeNumbers ? Mathf::Round(v) : v;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    _maxValue = _wholeNumbers ? Mathf::Round(v) : v;
    Set(_value, true);
    // Set returns early when the value still fits, yet its share has changed: 5 between 0 and 10
    // stands at 0.5, but at 0.25 once the maximum is 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    _wholeNumbers = v;
    Set(_value, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (_minValue == _maxValue) return 0.0f;
    return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(_minValue, _maxValue, v)); }

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Image* image = fill->GetComponent<Image>();
        if (image && image->type == Image::Type::Filled) {
            // A filled image shows the share itself, so its rectangle spans the whole parent;
            // narrowing that too would apply the share twice.
            image->fillAmount = t;
            fill->SetAnchorMin({0.0f, 0.0f});
            fill->SetAnchorMax({1.0f, 1.0f});
        } else {
            fill->SetAnchorMin({0.0f, 0.0f});
            fill->SetAnchorMax({t, 1.0f});
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->SetAnchorMin({t, 0.0f});
        handle->SetAnchorMax({t, 1.0f});
    }
}

}  // namespace Eng
