/*
 * Runs an effect's life as a timer with three states: Emitting, Fading and Stopped. Play starts
 * the clock, Update moves the state on as time passes, and Finish runs the stop action once the
 * fade is used up. Stop enters the fade early, while Clear jumps straight to Stopped and bypasses
 * Finish.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/data/TypeRegistry.h"
#include "engine/time/Time.h"

#include <vector>

namespace Eng {

ENG_REGISTER_TYPE(ParticleSystem);

void MinMaxCurve::Fields(FieldVisitor& v) {
    v.Field("mode", mode);
    v.Field("constant", constant);
    v.Field("constantMin", constantMin);
    v.Field("constantMax", constantMax);
}

// The playback state, clock and remaining fade are not visited, so only the settings pass through
// here.
void ParticleSystem::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("duration", duration);
    v.Field("loop", loop);
    v.Field("startLifetime", startLifetime);
    v.Field("startColor", startColor);
    v.Field("startSize", startSize);
    v.Field("playOnAwake", playOnAwake);
    v.Field("useUnscaledTime", useUnscaledTime);
    v.Field("stopAction", stopAction);
}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    // The systems are collected before the first call, so f works on a finished list.
    std::vector<ParticleSystem*> all;
    GetComponentsInChildren(all, true);
    for (ParticleSystem* p : all) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // An emitting effect keeps its clock, so repeated calls do not restart it. A fading one
        // starts over from 0.
        if (p._state == State::Emitting) return;
        p._state = State::Emitting;
        p._time = 0.0f;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // A second call while fading must not refill the fade, or the effect would never end under
        // repeated calls.
        if (p._state != State::Emitting) return;
        p._state = State::Fading;
        p._fadeLeft = p.startLifetime;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) { p._state = State::Stopped; });
}

void ParticleSystem::OnEnable() {
    // Starts just this system, because each other one decides by its own playOnAwake when it is
    // enabled.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Clear(false); }

void ParticleSystem::Update() {
    if (_state == State::Stopped) return;
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    _time += dt;
    if (_state == State::Emitting) {
        if (loop || _time < duration) return;
        _state = State::Fading;
        // The overshoot past the duration counts towards the fade. With duration 5 and lifetime 1,
        // a frame that reaches 5.25 leaves 0.75 seconds; an overshoot of 1 or more finishes in
        // this same frame.
        _fadeLeft = startLifetime - (_time - duration);
    } else {
        _fadeLeft -= dt;
    }
    if (_fadeLeft <= 0.0f) Finish();
}

void ParticleSystem::Finish() {
    // Set before the action runs, so a listener that calls Play leaves the effect emitting and
    // nothing afterwards overwrites that.
    _state = State::Stopped;
    switch (stopAction) {
        case ParticleSystemStopAction::None: break;
        case ParticleSystemStopAction::Disable: sceneObject()->SetActive(false); break;
        case ParticleSystemStopAction::Destroy: Object::Destroy(sceneObject()); break;
        case ParticleSystemStopAction::Callback: {
            std::vector<IParticleSystemStopped*> listeners;
            GetComponents(listeners);
            for (IParticleSystemStopped* l : listeners) l->OnParticleSystemStopped();
            break;
        }
    }
}

}  // namespace Eng
