#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Eng {

class RectTransform;

// A value between a minimum and a maximum, shown left to right: the fill rectangle spans the
// filled part of its parent (or, when it carries a filled image, sets the image's fill amount)
// and the handle stands at the value.
class Slider : public Selectable {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    bool wholeNumbers() const { return _wholeNumbers; }
    // Each keeps the value inside the new limits.
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool v);

    float value() const { return _value; }
    // Clamped (and rounded for whole numbers); listeners hear only a real change.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0 at the minimum, 1 at the maximum; 0 when both are equal.
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    // Places the fill and the handle for the current value (after the rectangles were set).
    void UpdateVisuals();

    void Fields(FieldVisitor& v) override;

protected:
    // A value loaded outside its limits is brought inside them here, silently.
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float Clamped(float v) const;

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
};

}  // namespace Eng
