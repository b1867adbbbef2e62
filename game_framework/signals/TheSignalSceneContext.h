#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace Eng::Di {
class SceneContext;
}

namespace OrvikCore::Game {

// A signal carrying a scene context: the level manager announces each scene start with it.
class TheSignalSceneContext : public OrvikSignals::ASignal<Eng::Di::SceneContext*> {};

}  // namespace OrvikCore::Game
