#pragma once

#include "engine/math/Vector3.h"
#include "game_framework/cameras/CameraFitter.h"

namespace OrvikCore::Game {

// Shifts its object along its local z by the screen's width : height ratio: _lowerOffsetZ at
// _lowerRatio, _upperOffsetZ at _upperRatio, linear between and held beyond.
class CameraFitterZByScreenRatio : public CameraFitter {
public:
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void UpdateInternal() override;

    Eng::Vector3 _originalPosition;
    float _lowerRatio = 0.0f;
    float _upperRatio = 0.0f;
    float _lowerOffsetZ = 0.0f;
    float _upperOffsetZ = 0.0f;
};

}  // namespace OrvikCore::Game
