#pragma once

#include "engine/core/Engine.h"

#include <functional>

namespace TestSupport {

// Steps the running engine frame by frame, as the tests of a fixture do:
//     Eng::Engine engine;
//     TestSupport::FrameDriver frames{0.02};
//     frames(3); frames.Until([&] { return done; }); frames.Seconds(0.5); frames.Run(0.25, 4);
class FrameDriver {
public:
    explicit FrameDriver(double dt = 1.0 / 60) : _dt(dt) {}

    // `count` frames of the driver's delta.
    void operator()(int count = 1) const { Run(_dt, count); }
    // `count` frames of `dt` real seconds each.
    void Run(double dt, int count = 1) const {
        Eng::Engine& engine = Eng::Engine::Get();
        for (int i = 0; i < count; ++i) engine.Step(dt);
    }
    // The whole frames `seconds` holds, rounded to the nearest.
    void Seconds(double seconds) const { Run(_dt, static_cast<int>(seconds / _dt + 0.5)); }
    // Frames until `done` holds, tested before each frame; false when it still fails after `limit`.
    bool Until(const std::function<bool()>& done, int limit = 600) const {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Eng::Engine::Get().Step(_dt);
        }
        return done();
    }

    double dt() const { return _dt; }

private:
    double _dt;
};

}  // namespace TestSupport
