#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikCore::Game {

// Signals of the project hub.
class BaseSignals {
public:
    // At the start of every scene load, before the current scene goes.
    class SceneLoad : public OrvikSignals::ASignal<> {};
};

}  // namespace OrvikCore::Game
