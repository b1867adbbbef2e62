#pragma once

#include <vector>

#include "engine/di/Kernel.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game_framework/controllers/ControllerSwitchableByState.h"
#include "game_framework/settings/JoystickSettings.h"
#include "signals_toolkit/input/EventCatcher.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// A floating virtual joystick on the scene's touch surface: the base is where the finger went
// down; every frame the finger's offset from it gives a direction and a strength on screen and a
// matching direction in the world. The newest press drives it; any release releases it.
class JoystickController : public ControllerSwitchableByState, public Eng::Di::ITickable {
public:
    // Reads JoystickSettings.
    JoystickController();
    explicit JoystickController(JoystickSettings settings);
    ~JoystickController() override;

    Tools::EventCatcher* eventCatcher = nullptr;

    // In use: the finger has travelled offsetToEnable, or the base has moved under it.
    OrvikSignals::TheSignal<> onDown;
    // Every frame while in use.
    OrvikSignals::TheSignal<> onDrag;
    // Released, or switched off while pressed.
    OrvikSignals::TheSignal<> onUp;

    bool down() const { return _down; }
    bool enabled() const { return _enabled; }
    // Screen pixels.
    Eng::Vector2 downPosition() const { return _downPosition; }
    Eng::Vector2 screenDirection() const { return _screenDirection; }
    Eng::Vector3 worldDirection() const { return _worldDirection; }
    // Pixels.
    float deviation() const { return _deviation; }
    float deviationNormalized() const { return _deviationNormalized; }
    float deviationNormalizedUnclamped() const { return _deviationNormalizedUnclamped; }
    // The negated unit direction of the last update; the default direction after activation.
    Eng::Vector2 lastScreenDirection() const { return _lastScreenDirection; }
    const Tools::PointerEvent& pointerData() const { return _pointerData; }
    const JoystickSettings& settings() const { return _settings; }

    void Construct() override;
    void Tick() override;
    void UpdateDirection(Eng::Vector2 pointerPosition);

protected:
    void Inject(Eng::Di::Injector& in) override;
    void ActivateInternal() override;
    void DeactivateInternal() override;

private:
    void OnPress(Tools::PointerEvent e);
    void Release();
    // The direction clamped into the settings' angle range.
    Eng::Vector2 ClampAngle(Eng::Vector2 direction) const;
    float Radius() const;

    JoystickSettings _settings;
    bool _down = false;
    bool _enabled = false;
    Eng::Vector2 _downPosition;
    Eng::Vector2 _screenDirection;
    Eng::Vector3 _worldDirection;
    float _deviation = 0;
    float _deviationNormalized = 0;
    float _deviationNormalizedUnclamped = 0;
    Eng::Vector2 _lastScreenDirection;
    std::vector<OrvikSignals::CallbackHandle> _callbacks;
    Tools::PointerEvent _pointerData;
};

}  // namespace OrvikCore::Game
