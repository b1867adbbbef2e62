#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace Eng {
class VirtualCamera;
}

namespace OrvikCore::Game {

// The live virtual camera changed.
class VirtualCameraSignals {
public:
    // (previous, new)
    class Switch : public OrvikSignals::ASignal<Eng::VirtualCamera*, Eng::VirtualCamera*> {};
};

}  // namespace OrvikCore::Game
