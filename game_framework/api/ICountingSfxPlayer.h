#pragma once

namespace OrvikCore::Game {

// The sound that runs while a number counts up. Optional: callers skip it when none is bound.
class ICountingSfxPlayer {
public:
    virtual ~ICountingSfxPlayer() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

}  // namespace OrvikCore::Game
