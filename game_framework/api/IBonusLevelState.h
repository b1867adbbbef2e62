#pragma once

namespace OrvikCore::Game {

// Whether the level being played is a bonus level; the bonus-levels model answers it. Windows
// that must not offer a video in a bonus level ask it.
class IBonusLevelState {
public:
    virtual ~IBonusLevelState() = default;
    virtual bool IsCurrLevelBonus() const = 0;
};

}  // namespace OrvikCore::Game
