#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikCore::Game {

// The transition overlay's moments, forwarded onto the hub of the level that runs.
class ITransitionOverlaySignals {
public:
    class ShowStart : public OrvikSignals::ASignal<> {};
    class ShowComplete : public OrvikSignals::ASignal<> {};
    class HideStart : public OrvikSignals::ASignal<> {};
    class HideComplete : public OrvikSignals::ASignal<> {};
};

}  // namespace OrvikCore::Game
