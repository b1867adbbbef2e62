#pragma once

#include "game_framework/signals/TheSignalLevel.h"

namespace OrvikCore::Game {

// The level's moments; each carries the level that raised it.
class LevelSignals {
public:
    class Ready : public TheSignalLevel {};
    class Play : public TheSignalLevel {};
    class Win : public TheSignalLevel {};
    class Finish : public TheSignalLevel {};
    class Fail : public TheSignalLevel {};
    class Next : public TheSignalLevel {};
    class Restart : public TheSignalLevel {};
    class Skip : public TheSignalLevel {};
    class ReachedStage : public TheSignalLevel {};
};

}  // namespace OrvikCore::Game
