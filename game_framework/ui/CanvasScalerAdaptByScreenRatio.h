#pragma once

#include "engine/math/Vector2.h"
#include "game_framework/behaviours/TinyBehaviour.h"

namespace OrvikCore::Game {

// Sets its canvas scaler's width-or-height match from the screen's aspect ratio: _lowerRemap at
// _lowerRatio (width : height) or narrower, _upperRemap at _upperRatio or wider.
class CanvasScalerAdaptByScreenRatio : public TinyBehaviourUpdate {
public:
    static constexpr const char* kNotScaleWithScreenSize =
        "UI Scale Mode is not set as ScaleWithScreenSize. Can't adjust matchWidthOrHeight.";

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Start() override { Validate(); }
    void UpdateSelf(float) override { Validate(); }
    void ValidateInternal(bool animate) override;

    Eng::Vector2 _lowerRatio{2, 3};
    Eng::Vector2 _upperRatio{1, 1};
    float _lowerRemap = 0.25f;
    float _upperRemap = 0.75f;
};

}  // namespace OrvikCore::Game
