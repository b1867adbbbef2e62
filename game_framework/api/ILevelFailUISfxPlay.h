#pragma once

namespace OrvikCore::Game {

// The sound of a failed level's window. Optional: callers skip it when none is bound.
class ILevelFailUISfxPlay {
public:
    virtual ~ILevelFailUISfxPlay() = default;
    virtual void Play() = 0;
};

}  // namespace OrvikCore::Game
