#pragma once

#include "engine/camera/CameraState.h"
#include "engine/data/FieldVisitor.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

namespace Eng {

class VirtualCamera;

// How the brain moves from one live camera to the next: over `time` seconds along `ease`. A
// time of 0 is a cut.
struct CameraBlendDefinition {
    Ease ease = Ease::InOutSine;
    float time = 2.0f;

    bool isCut() const { return !(time > 0.0f); }
    void Fields(FieldVisitor& v) {
        v.Field("ease", ease);
        v.Field("time", time);
    }
};

// A blend under way from `camA` (the camera that was live, or null when it is gone) to `camB`.
class CameraBlend {
public:
    CameraBlend(VirtualCamera* from, VirtualCamera* to, const CameraState& fromState, CameraBlendDefinition definition,
                bool fromIsFrozen);

    VirtualCamera* camA() const { return _camA.Get(); }
    VirtualCamera* camB() const { return _camB.Get(); }
    float duration() const { return _definition.time; }
    float timeInBlend() const { return _timeInBlend; }
    Ease ease() const { return _definition.ease; }
    // How far along the blend is, eased: 0 at its start, 1 at its end.
    float blendWeight() const;
    bool isComplete() const { return _timeInBlend >= _definition.time; }

    // The outgoing pose: camA's current state while it still runs, else where it was.
    const CameraState& fromState() const { return _fromState; }
    // Moves the blend on by dt; camA keeps moving while it is enabled (a camera that follows a
    // target blends out from where the target is now).
    void Advance(float dt);
    CameraState Blended(const CameraState& to) const;

private:
    Ref<VirtualCamera> _camA;
    Ref<VirtualCamera> _camB;
    CameraState _fromState;
    CameraBlendDefinition _definition;
    float _timeInBlend = 0.0f;
    bool _fromIsFrozen;  // blending out of a blend: the interrupted blend's pose, held still
};

}  // namespace Eng
