/*
 * Turns three points of the engine's loop into streams of the frame count. The engine calls one
 * shared system, whose hooks emit into a subject per phase, and the public functions return
 * observables that find their subject only when subscribed to.
 */
#include "engine/reactive/FrameStreams.h"

#include <array>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace Eng::Reactive {

namespace {

// kPhases is the number of phases and sizes the subject array, so it must stay last.
enum StreamPhase { kUpdate, kLateUpdate, kFixedUpdate, kPhases };

// Ahead of the tweens and the kernels in their phases.
constexpr int kFrameStreamsOrder = -100;

class FrameStreams final : public EngineSystem {
public:
    static FrameStreams& Instance() {
        static FrameStreams streams;
        return streams;
    }

    // The subject of one phase.
    Subject<std::int64_t>& Of(StreamPhase phase) { return (*_subjects)[phase]; }

    // Plugged into every new engine; what the engine before it had subscribed ends here.
    static EngineSystem& ForNewEngine() {
        FrameStreams& streams = Instance();
        // Destroying the old subjects drops their listeners; subscriptions hold them only weakly,
        // so disposing one later is harmless.
        streams._subjects = std::make_unique<Subjects>();
        return streams;
    }

private:
    using Subjects = std::array<Subject<std::int64_t>, kPhases>;

    void Tick() override { Emit(kUpdate); }
    void AfterLateUpdate() override { Emit(kLateUpdate); }
    void FixedStep() override { Emit(kFixedUpdate); }
    void Emit(StreamPhase phase) { (*_subjects)[phase].OnNext(static_cast<std::int64_t>(Time::frameCount())); }

    std::unique_ptr<Subjects> _subjects = std::make_unique<Subjects>();
};

// The comma expression yields a bool so that registration can run as a static initialiser.
const bool registered = (Engine::AddSystemToEveryEngine(&FrameStreams::ForNewEngine, kFrameStreamsOrder), true);

Observable<std::int64_t> Stream(StreamPhase phase) {
    return Observable<std::int64_t>([phase](Observable<std::int64_t>::OnNext onNext) {
        // Looking the subject up here lets an observable kept from an earlier engine subscribe to
        // the current one.
        return FrameStreams::Instance().Of(phase).Subscribe(std::move(onNext));
    });
}

}  // namespace

Observable<std::int64_t> EveryUpdate() { return Stream(kUpdate); }
Observable<std::int64_t> EveryLateUpdate() { return Stream(kLateUpdate); }
Observable<std::int64_t> EveryFixedUpdate() { return Stream(kFixedUpdate); }

}  // namespace Eng::Reactive
