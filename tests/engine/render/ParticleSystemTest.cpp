/*
 * Follows a ParticleSystem from activation to its stop callback, with time advanced by hand in
 * steps of 0.1 seconds. MakeEffect builds an object holding the system and a StopCounter, and the
 * tests compare the system's state with the number of callbacks. Emitting, playing and stopped are
 * distinct: a system that no longer emits keeps playing until its last particles die.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Eng;

namespace {

struct StopCounter : Behaviour, IParticleSystemStopped {
    int stops = 0;
    void OnParticleSystemStopped() override { ++stops; }
};

struct Effect {
    SceneObject* object;
    ParticleSystem* system;
    StopCounter* counter;
};

Effect MakeEffect(bool active = true) {
    // Created dormant so that the fields and both components are in place before the object wakes
    // and the system starts to play.
    SceneObject* o = SceneObject::CreateDormant("Effect");
    auto* p = o->AddComponent<ParticleSystem>();
    p->duration = 1.0f;
    p->startLifetime = 0.5f;
    p->stopAction = ParticleSystemStopAction::Callback;
    auto* c = o->AddComponent<StopCounter>();
    o->SetActive(active);
    o->Wake();
    return {o, p, c};
}

void RunFor(Engine& engine, float seconds) {
    // The small margin absorbs float rounding in t, so 1.1 seconds takes 11 steps and not 12.
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) engine.Step(0.1);
}

}  // namespace

TEST(ParticleSystem, PlaysOnActivationAndCallsBackOnceItsLastParticlesDie) {
    Engine engine;
    Effect e = MakeEffect();
    engine.Step(0.0);
    EXPECT_TRUE(e.system->isEmitting());
    // Emission lasts 1.0 second and a particle lives 0.5, so at 1.1 the last ones are still alive;
    // by 1.6 they are gone and the callback has come.
    RunFor(engine, 1.1f);
    EXPECT_FALSE(e.system->isEmitting());
    EXPECT_TRUE(e.system->isPlaying()) << "its particles still live";
    EXPECT_EQ(e.counter->stops, 0);
    RunFor(engine, 0.5f);
    EXPECT_TRUE(e.system->isStopped());
    EXPECT_EQ(e.counter->stops, 1);
    RunFor(engine, 2.0f);
    EXPECT_EQ(e.counter->stops, 1);
}

TEST(ParticleSystem, StopFadesLoopsNeverEndAndDeactivationClearsSilently) {
    Engine engine;
    Effect looping = MakeEffect();
    looping.system->loop = true;
    Effect cleared = MakeEffect();
    RunFor(engine, 3.0f);
    EXPECT_TRUE(looping.system->isEmitting());
    looping.system->Stop();
    // Particles emitted just before the stop at 3.0 live until about 3.5: still playing at 3.4,
    // stopped at 3.6.
    RunFor(engine, 0.4f);
    EXPECT_TRUE(looping.system->isPlaying());
    RunFor(engine, 0.2f);
    EXPECT_TRUE(looping.system->isStopped());
    EXPECT_EQ(looping.counter->stops, 1);
    EXPECT_EQ(cleared.counter->stops, 1);

    Effect hidden = MakeEffect();
    engine.Step(0.1);
    // Deactivating drops the live particles and stops the system without the callback, unlike a
    // stop that runs its course.
    hidden.object->SetActive(false);
    RunFor(engine, 3.0f);
    EXPECT_TRUE(hidden.system->isStopped());
    EXPECT_EQ(hidden.counter->stops, 0);
    hidden.object->SetActive(true);  // plays again from the start
    EXPECT_TRUE(hidden.system->isEmitting());
    EXPECT_EQ(hidden.system->time(), 0.0f);
}
