/*
 * Turns pointer movement into a per-step delta and a running offset. Start subscribes to presses
 * and releases and picks the frame stream; a press stores the pointer and its viewport position,
 * and each Step measures the move since the last one, scales it and adds it to the offset. While
 * no pointer is held the delta fades and the offset stays put. Settings must be assigned before
 * Start, and a new Start keeps the offset reached so far.
 */
#include "game_framework/controllers/scene/SlideControlController.h"

#include <cmath>
#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/time/Time.h"
#include "game_framework/levels/Level.h"
#include "signals_toolkit/tools/NumberExtensions.h"

namespace OrvikCore::Game {

using Tools::UpdateMethod;

SlideControlController::~SlideControlController() {
    // The stream and both callbacks capture this, so they have to end before the members go.
    _stream.Dispose();
    EndSubscriptions();
}

void SlideControlController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(eventCatcher)(mainCamera);
}

void SlideControlController::Start(UpdateMethod updateMethod) {
    // Checked before anything is changed, so a throw leaves a slide that is already running as it
    // was.
    if (!settings) throw std::logic_error("Settings can't be null. Assign before call Start.");
    _stream.Dispose();
    EndSubscriptions();
    _updateMethod = updateMethod;
    _started = true;
    _pointer = nullptr;
    _lastPosition = Eng::Vector3();
    // A finger already down when the slide starts sends no new press, so it is picked up here and
    // measured from its present position.
    if (Tools::PointerEvent held = eventCatcher->GetPointer(0)) Press(held);
    // Both end once the slide has stopped, before anything more reaches them.
    auto stopped = [this] { return !_started; };
    _onDown = eventCatcher->onDown.On([this](Tools::PointerEvent e) { Press(e); })->OffWhen(stopped, false);
    _onUp = eventCatcher->onUp.On([this](Tools::PointerEvent) { _pointer = nullptr; })->OffWhen(stopped, false);

    Eng::Observable<std::int64_t> frames;
    switch (updateMethod) {
        case UpdateMethod::EveryFrame: frames = Eng::Reactive::EveryUpdate(); break;
        case UpdateMethod::LateInFrame: frames = Eng::Reactive::EveryLateUpdate(); break;
        case UpdateMethod::PhysicsStep: frames = Eng::Reactive::EveryFixedUpdate(); break;
        case UpdateMethod::None:
            Eng::Debug::LogError("Can't be used here. Default selected.");
            frames = Eng::Reactive::EveryUpdate();
            break;
    }
    frames = frames.TakeWhile([this] { return _started; });
    // Without a level the stream is bound only to the started flag and to its subscription, which
    // Stop, another Start and the destructor dispose.
    if (Level* current = level()) frames = frames.TakeUntilDestroyed(current);
    _stream = frames.Subscribe([this] { Step(); });
}

void SlideControlController::Stop() {
    _started = false;
    _stream.Dispose();
    EndSubscriptions();
}

void SlideControlController::EndSubscriptions() {
    if (_onDown) _onDown->Off();
    if (_onUp) _onUp->Off();
    _onDown = _onUp = nullptr;
}

float SlideControlController::CalcDeltaAxis(const Eng::Vector3& position, const Eng::Vector3& lastPosition) const {
    return axis == Tools::Axis2D::X ? position.x - lastPosition.x : position.y - lastPosition.y;
}

Eng::Vector3 SlideControlController::ViewportPosition(const Tools::PointerEvent& e) const {
    return mainCamera->ScreenToViewportPoint(Eng::Vector3(e->position.x, e->position.y, 0));
}

void SlideControlController::Press(const Tools::PointerEvent& e) {
    _pointer = e;
    // Taking the baseline at the press makes the first step measure from the touch point, not from
    // where an earlier slide ended.
    _lastPosition = ViewportPosition(e);
}

void SlideControlController::Step() {
    if (!_pointer) {
        // Fades by a share of what is left: at a smoothed frame time of 0.02 s the share is 0.2,
        // so a delta of 0.5 becomes 0.4. From 0.1 s up the share is capped at 1 and the delta
        // drops to zero in one step.
        _delta = Eng::Mathf::Lerp(_delta, 0.0f, Eng::Mathf::Clamp01(10.0f * Eng::Time::smoothDeltaTime()));
        return;
    }
    const Eng::Vector3 position = ViewportPosition(_pointer);
    const float d = CalcDeltaAxis(position, _lastPosition);
    // The factor depends on the length of the move alone, while d carries the direction: with a
    // factor of 2, a move of -0.05 gives -0.1.
    _delta =
        d * Tools::NumberExtensions::Remap(std::fabs(d), settings->sensitivityDeltaInput, settings->sensitivityDeltaOutput);
    _lastPosition = position;
    _offset += _delta;
    if (settings->clampOffset) _offset = Eng::Mathf::Clamp(_offset, settings->offsetMinMax.x, settings->offsetMinMax.y);
}

}  // namespace OrvikCore::Game
