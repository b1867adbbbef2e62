#pragma once

#include "game_framework/models/CoreModel.h"

namespace OrvikCore::Game {

// How far the player is through the current level, for the HUD's progress bar.
class LevelProgressModel : public CoreModel {
public:
    float progress() const { return _progress; }
    // Stores the value and dispatches the generic change.
    void SetProgress(float value) {
        _progress = value;
        DispatchChange(0);
    }

private:
    float _progress = 0;
};

}  // namespace OrvikCore::Game
