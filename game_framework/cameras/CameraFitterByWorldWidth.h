#pragma once

#include "engine/scene/Ref.h"
#include "game_framework/cameras/CameraFitter.h"

namespace Eng {
class Camera;
}

namespace OrvikCore::Game {

// Sets its object back along its own view direction from (centerX, 0, 0) so that the camera sees
// at least max(width, minWidth) x multiplier world units across, whatever the screen's aspect.
class CameraFitterByWorldWidth : public CameraFitter {
public:
    Eng::Ref<Eng::Camera> cam;
    float centerX = 0.0f;
    float width = 6.0f;
    float minWidth = 10.0f;
    float multiplier = 1.0f;

    float distance() const { return _distance; }
    float frustumHeight() const { return _frustumHeight; }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void UpdateInternal() override;

private:
    float _distance = 0.0f;
    float _frustumHeight = 0.0f;
};

}  // namespace OrvikCore::Game
