#pragma once

#include "engine/scene/Behaviour.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// The application's one blackout between scenes.
class TransitionOverlay : public Eng::Behaviour {
public:
    // Set while shown or showing.
    bool active = false;

    virtual OrvikSignals::TheSignal<>& showStart() = 0;
    virtual OrvikSignals::TheSignal<>& showComplete() = 0;
    virtual OrvikSignals::TheSignal<>& hideStart() = 0;
    virtual OrvikSignals::TheSignal<>& hideComplete() = 0;
    virtual void Initialize() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace OrvikCore::Game
