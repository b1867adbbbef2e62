/*
 * Times one transition between two camera poses: Advance moves the clock and refreshes the
 * outgoing pose, and Blended mixes that with the incoming pose its caller supplies.
 */
#include "engine/camera/CameraBlend.h"

#include "engine/camera/VirtualCamera.h"

namespace Eng {

CameraBlend::CameraBlend(VirtualCamera* from, VirtualCamera* to, const CameraState& fromState,
                         CameraBlendDefinition definition, bool fromIsFrozen)
    : _camA(from), _camB(to), _fromState(fromState), _definition(definition), _fromIsFrozen(fromIsFrozen) {}

float CameraBlend::blendWeight() const {
    // A cut returns before the division by its zero time. One second into a two-second blend, the
    // ease is read at 0.5.
    if (_definition.isCut()) return 1.0f;
    return static_cast<float>(Evaluate(_definition.ease, _timeInBlend / _definition.time));
}

void CameraBlend::Advance(float dt) {
    _timeInBlend += dt;
    if (_fromIsFrozen) return;
    if (VirtualCamera* a = _camA.Get(); a && a->isActiveAndEnabled()) _fromState = a->UpdateState(dt);
}

CameraState CameraBlend::Blended(const CameraState& to) const { return CameraState::Lerp(_fromState, to, blendWeight()); }

}  // namespace Eng
