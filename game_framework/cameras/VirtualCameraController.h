#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Kernel.h"
#include "engine/scene/Ref.h"
#include "game_framework/controllers/CoreController.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace Eng {
class CameraBrain;
class Transform;
class VirtualCamera;
}  // namespace Eng

namespace OrvikCore::Game {

class VirtualCameraId;

// The scene's virtual cameras by id ("Main" is the default one): switches the live camera, for
// good or for a short shot that switches back, and tells when a switch starts and when the brain
// has finished blending into it. Exactly one camera is live: the controller deactivates the
// object of the one it leaves and activates the object of the one it goes to.
class VirtualCameraController : public InSceneController, public Eng::Di::IInitializable {
public:
    static constexpr const char* kNotFound = "Does not contain virtual camera with id ";
    static constexpr const char* kAlreadyHave = "Already have virtual camera with such id: ";
    static constexpr const char* kNullCamera = "Can't make a missing virtual camera live.";

    // None in a scene without one: the cameras still switch, without the switch signals.
    Eng::CameraBrain* virtualCameraBrain = nullptr;

    // At the brain's first update after a switch.
    OrvikSignals::TheSignal<> onCameraSwitchStart;
    // Once the brain's blend into the new camera has run its duration in real time (at once for a
    // cut).
    OrvikSignals::TheSignal<> onCameraSwitchComplete;
    OrvikSignals::TheSignal<> onMainCameraActive;

    ~VirtualCameraController() override;

    // Registers the cameras in list order; the main camera is live unless one already is.
    void Construct(const std::vector<VirtualCameraId*>& virtualCameraIds);
    void Construct() override { Construct(_virtualCameraIds); }
    void Initialize() override {}

    // None, with an error, for an id that is not registered.
    Eng::VirtualCamera* Get(std::string_view vCamId) const;
    // An id already registered keeps its camera, with an error.
    void Add(std::string_view id, Eng::VirtualCamera* virtualCamera);
    void Remove(std::string_view id);
    // Ids that are not registered are skipped.
    void SetFollow(Eng::Transform* follow, const std::vector<std::string>& vCamIds);

    void SetActive(std::string_view vCamId);
    // A switch cancels a pending switch-back; the live camera again, or a missing one, changes
    // nothing (the missing one with an error).
    void SetActive(Eng::VirtualCamera* virtualCamera);
    void SetActiveMain();
    // A short shot: the camera goes live now, and the camera live before comes back after
    // `delay` + `duration` seconds of real time, unless another switch comes first.
    void SetActive(Eng::VirtualCamera* virtualCamera, float duration, float delay);

    // The camera registered as "Main", looked up on first use.
    Eng::VirtualCamera* main() const;
    bool isMainActive() const;
    Eng::VirtualCamera* activeVirtualCamera() const { return _activeVCam.Get(); }

protected:
    void Inject(Eng::Di::Injector& in) override {
        InSceneController::Inject(in);
        Eng::Di::Optional<Eng::CameraBrain> brain;
        in(brain)(_virtualCameraIds);
        virtualCameraBrain = brain;
    }

private:
    void OnBrainCameraActivated();
    // The registered camera, or none, quietly.
    Eng::VirtualCamera* Find(std::string_view id) const;
    // The delayed calls die with the main camera's object.
    Eng::SceneObject* lifeObject() const;

    std::vector<VirtualCameraId*> _virtualCameraIds;
    std::map<std::string, Eng::Ref<Eng::VirtualCamera>, std::less<>> _virtualCameras;
    Eng::Ref<Eng::VirtualCamera> _activeVCam;
    mutable Eng::Ref<Eng::VirtualCamera> _main;
    Eng::Ref<Eng::CameraBrain> _brain;
    int _brainListener = 0;
};

}  // namespace OrvikCore::Game
