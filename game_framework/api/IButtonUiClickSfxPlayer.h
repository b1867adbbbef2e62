#pragma once

namespace OrvikCore::Game {

// Plays the click sound of a UI button. Optional: callers skip it when none is bound.
class IButtonUiClickSfxPlayer {
public:
    virtual ~IButtonUiClickSfxPlayer() = default;
    virtual void Play() = 0;
};

}  // namespace OrvikCore::Game
