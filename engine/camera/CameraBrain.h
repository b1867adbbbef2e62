#pragma once

#include <cstdint>
#include <optional>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/UIEvent.h"

namespace Eng {

class Camera;
class VirtualCamera;

// When the brain moves the real camera: in the behaviours' Update, in their LateUpdate (after
// the frame's movement, the usual choice), or after each physics step (for targets that only
// physics moves).
enum class BrainUpdateMethod { Update, LateUpdate, FixedUpdate };
ENG_ENUM_NAMES(BrainUpdateMethod, Update, LateUpdate, FixedUpdate)

// Sits on the real camera and gives it the pose and lens of the live virtual camera (see
// VirtualCamera for which one is live). When another camera goes live, the brain blends from what
// it showed to the new camera over `defaultBlend` (a blend time of 0 cuts) and raises
// `cameraActivatedEvent` with the incoming and the outgoing camera (null for the first camera).
// With no live camera it leaves the real camera where it is.
class CameraBrain : public Behaviour {
public:
    // Runs after the physics step (order 1000), so the camera sees where bodies ended.
    static constexpr int kFixedUpdateOrder = 1100;

    BrainUpdateMethod updateMethod() const { return _updateMethod; }
    void SetUpdateMethod(BrainUpdateMethod method);
    CameraBlendDefinition defaultBlend;
    // Blends, damping and noise run in real time: a camera shot still plays while the game is
    // paused (unless the brain updates with the physics steps, which pause too).
    bool ignoreTimeScale = false;
    // (incoming, outgoing); raised by the update that noticed the switch, after it set up the blend.
    UIEvent<VirtualCamera*, VirtualCamera*> cameraActivatedEvent;

    VirtualCamera* activeVirtualCamera() const { return _active.Get(); }
    // The blend under way, or null (also for a cut).
    const CameraBlend* activeBlend() const { return _blend ? &*_blend : nullptr; }
    bool IsBlending() const { return _blend.has_value(); }
    // The active camera, or the one a blend is leaving.
    bool IsLive(const VirtualCamera* camera) const;
    // The pose and lens it last gave the real camera.
    const CameraState& currentState() const { return _output; }

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    // Rests in the physics steps while its brain updates otherwise.
    class FixedStepper : public EngineSystem {
    public:
        explicit FixedStepper(CameraBrain& brain) : _brain(brain) {}
        void FixedStep() override;
        void Follow(BrainUpdateMethod method) {
            if (method == BrainUpdateMethod::FixedUpdate) Wake(Phase::FixedStep);
        }

    private:
        CameraBrain& _brain;
    };

    void Step(float dt);
    float FrameDelta() const;
    bool StillApplied() const;

    BrainUpdateMethod _updateMethod = BrainUpdateMethod::LateUpdate;
    Ref<VirtualCamera> _active;
    std::optional<CameraBlend> _blend;
    CameraState _output;
    // The camera it drives, looked up again only once the hierarchy changed.
    std::uint64_t _cameraFoundAt = 0;
    Camera* _camera = nullptr;
    // What it last put on the camera, and anyPoseVersion just after.
    CameraState _applied;
    const Camera* _appliedCamera = nullptr;
    std::uint64_t _appliedAt = 0;
    FixedStepper _fixedStepper{*this};
};

}  // namespace Eng
