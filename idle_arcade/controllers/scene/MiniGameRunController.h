#pragma once

#include <functional>

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace Eng {
class CameraBrain;
class SceneObject;
}  // namespace Eng

namespace OrvikCore::Game {
class VirtualCameraController;
}

namespace OrvikSDK::Modules::IdleArcade {

class InteractorCharactersCollection;
class MainCharacterView;
class MiniGameView;

// Runs one mini game at a time: on its item's interaction it prepares it, switches to its camera
// and lets it play once the blend has finished, hiding the player; on stop it blends back to the
// main camera, shows the player again and completes it. Until the blend back has finished the mini
// game is still the active one, so no other can start meanwhile.
class MiniGameRunController : public OrvikCore::Game::ControllerInternal<> {
public:
    static constexpr const char* kAlreadyActivePrefix = "Mini game: ";
    static constexpr const char* kAlreadyActiveSuffix = " is active. Can't activate another!";
    static constexpr const char* kNoActive = "There is not active mini game.";

    // The player is registered there when its context is built, after the scene's.
    InteractorCharactersCollection* interactorCharactersCollection = nullptr;
    OrvikCore::Game::VirtualCameraController* virtualCameraController = nullptr;
    // None in a scene without one: cameras then cut.
    Eng::Di::Optional<Eng::CameraBrain> virtualCameraBrain;

    // Whenever the brain makes a camera live.
    OrvikSignals::TheSignal<> onCameraSwitch;

    ~MiniGameRunController() override;

    void Construct() override;

    void Play(MiniGameView* miniGame);
    void StopActive();
    // Once, at the next camera switch, after the brain's blend into it (real time).
    void ListenVCamBlendComplete(std::function<void()> callback);

    MiniGameView* active() const { return _active.Get(); }
    MainCharacterView* mainCharacter() const;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    // Once the blend of a camera switch has finished; without a switch, later in this frame.
    void AfterSwitch(bool switched, std::function<void()> callback);
    // Whether the brain will make another camera live at its next update.
    bool BrainWillSwitch() const;
    void SetCharacterScale(float scale) const;
    // The delayed steps die with the level.
    Eng::SceneObject* LinkObject() const;

    Eng::Ref<MiniGameView> _active;
    Eng::Ref<Eng::CameraBrain> _brain;
    int _brainListener = 0;
};

}  // namespace OrvikSDK::Modules::IdleArcade
