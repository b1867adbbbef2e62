#pragma once

#include <cstdint>
#include <vector>

#include "engine/camera/CameraState.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Eng {

class CameraFraming;
class CameraNoise;
class Transform;

// A camera that stands in the scene without rendering: the brain on the real camera gives the
// real camera the pose and lens of the live virtual camera. Of the enabled virtual cameras the
// one with the highest `priority` is live; among equals, the one enabled last. So a game switches
// cameras by enabling one (or activating its object) or by raising its priority.
//
// Pose: the object's own pose, unless it follows a target and has a CameraFraming (which places
// it relative to the target) or looks at a target (which turns it towards the target). A
// CameraNoise on the object shakes the result.
class VirtualCamera : public Behaviour {
public:
    // Enabled virtual cameras, in the order they were enabled.
    static const std::vector<VirtualCamera*>& allCameras();
    // The live camera by priority (last enabled among equals), or null.
    static VirtualCamera* HighestPriority();

    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    LensSettings lens;

    // The output of its last update (or its own pose and lens before any).
    const CameraState& state() const { return _state; }
    // Computes the state for a step of dt seconds: body, aim, then noise. The brain calls this for
    // the cameras it shows.
    const CameraState& UpdateState(float dt);
    // Forgets where it stood, so the next update places it without damping: a camera that goes
    // live starts where it should be, not where it last was.
    void ResetDamping() { _hasBodyPosition = false; }

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Its framing and noise, looked up again only once the hierarchy changed.
    struct Parts {
        std::uint64_t version = 0;
        const CameraFraming* framing = nullptr;
        CameraNoise* noise = nullptr;
    };
    const Parts& parts();

    bool StateStillHolds(const CameraNoise* noise) const;

    Parts _parts;
    CameraState _state;
    std::uint64_t _stateAt = 0;  // Transform::anyPoseVersion when _state was worked out
    Vector3 _bodyPosition;  // before noise, what damping moves on from
    bool _hasBodyPosition = false;
};

}  // namespace Eng
