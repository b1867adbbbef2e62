#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace Eng {

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
ENG_ENUM_NAMES(ParticleSystemStopAction, None, Disable, Destroy, Callback)

enum class ParticleSystemCurveMode { Constant, Curve, TwoCurves, TwoConstants };
ENG_ENUM_NAMES(ParticleSystemCurveMode, Constant, Curve, TwoCurves, TwoConstants)

// A value that is a constant, a range or a curve; only its constants are kept here.
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 1.0f;
    float constantMin = 0.0f;
    float constantMax = 1.0f;
    void Fields(FieldVisitor& v);
};

// Told, through any component on the effect's object that implements it, that an effect whose
// stop action is Callback has stopped.
class IParticleSystemStopped {
public:
    virtual ~IParticleSystemStopped() = default;
    virtual void OnParticleSystemStopped() = 0;
};

// A particle effect as far as game code sees one: it plays for `duration` seconds (again and again
// when looping), its last particles live `startLifetime` more, and then it has stopped and runs its
// stop action. Activating its object plays it when `playOnAwake` is set; deactivating clears it.
// Nothing is drawn.
class ParticleSystem : public Behaviour {
public:
    float duration = 5.0f;
    bool loop = false;
    float startLifetime = 1.0f;
    Color startColor = Color::white;
    MinMaxCurve startSize;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

    bool isPlaying() const { return _state != State::Stopped; }
    bool isEmitting() const { return _state == State::Emitting; }
    bool isStopped() const { return _state == State::Stopped; }
    // Seconds since the current play began.
    float time() const { return _time; }

    // With children, the effects on the child objects too.
    void Play(bool withChildren = true);
    // Stops emitting; the effect stops once its last particles have died.
    void Stop(bool withChildren = true);
    // Stops at once, without particles left and without the stop action.
    void Clear(bool withChildren = true);

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Emitting, Fading };
    template <class F>
    void ForEach(bool withChildren, F&& f);
    void Finish();

    State _state = State::Stopped;
    float _time = 0.0f;
    float _fadeLeft = 0.0f;
};

}  // namespace Eng
