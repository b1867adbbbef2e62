#include "game_framework/controllers/scene/JoystickController.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Canvas.h"

namespace OrvikCore::Game {

using Eng::Vector2;
using Eng::Vector3;

namespace {

// Runs before every other listener of the touch surface.
constexpr int kTouchPriority = 10000;
constexpr float kMinOffset = 0.00001f;

// "Play,End" -> {"Play", "End"}; an empty setting names no state.
std::vector<std::string> StateNames(std::string_view list) {
    std::vector<std::string> names;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        if (!name.empty()) names.emplace_back(name);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return names;
}

// The unit direction `degrees` clockwise from the screen's up axis.
Vector2 Clockwise(float degrees) {
    const float r = degrees * Eng::Mathf::Deg2Rad;
    return {std::sin(r), std::cos(r)};
}

}  // namespace

JoystickController::JoystickController() : JoystickController(JoystickSettings::def()) {}

JoystickController::JoystickController(JoystickSettings settings) : _settings(std::move(settings)) {
    SetDenyMultipleCall(true);
}

JoystickController::~JoystickController() {
    for (const OrvikSignals::CallbackHandle& callback : _callbacks) callback->Off();
}

void JoystickController::Inject(Eng::Di::Injector& in) {
    ControllerSwitchableByState::Inject(in);
    in(eventCatcher);
}

void JoystickController::Construct() {
    ControllerSwitchableByState::Construct();
    AddActivationStates(StateNames(_settings.activateOnState));
    AddDeactivationStates(StateNames(_settings.deactivateOnState));
    _callbacks.clear();
    if (_settings.activateAtStart) Activate();
}

void JoystickController::ActivateInternal() {
    _lastScreenDirection = _settings.defaultDirection;
    _callbacks.push_back(
        eventCatcher->onDown.On([this](Tools::PointerEvent e) { OnPress(std::move(e)); })->Priority(kTouchPriority));
    _callbacks.push_back(eventCatcher->onUp.On([this](Tools::PointerEvent) { Release(); })->Priority(kTouchPriority));
}

// A press held across the switch-off is dropped and its release sent, so that nothing goes on
// steering by a control that is off.
void JoystickController::DeactivateInternal() {
    for (const OrvikSignals::CallbackHandle& callback : _callbacks) callback->Off();
    _callbacks.clear();
    if (_pointerData) Release();
}

void JoystickController::OnPress(Tools::PointerEvent e) {
    _pointerData = std::move(e);
    _down = true;
    if (!_settings.useLastDirection) _lastScreenDirection = _settings.defaultDirection;
    _downPosition = _pointerData->position;
    const bool inUse = _enabled;
    UpdateDirection(_downPosition);
    // A finger that takes over a joystick in use moves its base: listeners move the drawn one.
    if (inUse) onDown.Dispatch();
}

void JoystickController::Release() {
    _pointerData = nullptr;
    _down = false;
    _enabled = false;
    onUp.Dispatch();
}

void JoystickController::Tick() {
    if (!_pointerData) return;
    UpdateDirection(_pointerData->position);
    if (_enabled) onDrag.Dispatch();
}

float JoystickController::Radius() const {
    const Eng::Canvas* canvas = eventCatcher ? eventCatcher->canvas() : nullptr;
    return _settings.radius * (canvas ? canvas->scaleFactor() : 1.0f);
}

Vector2 JoystickController::ClampAngle(Vector2 direction) const {
    // Counter-clockwise positive; a zero direction counts as 0.
    const float a = Vector2::SignedAngle(_settings.origin, direction);
    // The bound vectors are built clockwise from screen up, so the lower bound takes the upper's
    // vector and the upper the lower's: with origin up and a symmetric range, the nearest edge.
    if (a < _settings.angleMinMax.x) return Clockwise(_settings.angleMinMax.y);
    if (a > _settings.angleMinMax.y) return Clockwise(_settings.angleMinMax.x);
    return direction;
}

void JoystickController::UpdateDirection(Vector2 pointerPosition) {
    const Vector2 v = pointerPosition - _downPosition;
    const float len = v.magnitude();
    if (len >= _settings.offsetToEnable && !_enabled) {
        _enabled = true;
        onDown.Dispatch();
    }
    const float radius = Radius();
    _deviationNormalizedUnclamped = len / radius;
    const Vector2 unit = len > kMinOffset ? v / len : Vector2();
    if (_settings.followWhenOutside && _deviationNormalizedUnclamped > 1.0f) {
        _downPosition = pointerPosition - unit * radius;
        onDown.Dispatch();
    }
    Vector2 direction = unit;
    if (_settings.clampAngles) direction = ClampAngle(direction);
    _lastScreenDirection = -direction;

    const float c = Eng::Mathf::Clamp01(_deviationNormalizedUnclamped);
    const Eng::Quaternion toWorld = Eng::Quaternion::Euler(_settings.rotateScreenToWorld);
    switch (_settings.stiffness) {
        case JoystickSettings::Stiffness::None:
            _deviationNormalized = c;
            _screenDirection = direction * c;
            _worldDirection = toWorld * Vector3(_screenDirection.x, _screenDirection.y, 0);
            break;
        case JoystickSettings::Stiffness::Semi:
            _worldDirection = toWorld * Vector3(direction.x, direction.y, 0);
            _deviationNormalized = c;
            _screenDirection = direction * c;
            break;
        case JoystickSettings::Stiffness::Full:
            _deviationNormalized = 1;
            _worldDirection = toWorld * Vector3(direction.x, direction.y, 0);
            _screenDirection = direction;
            break;
    }
    _deviation = radius * _deviationNormalized;
}

}  // namespace OrvikCore::Game
