#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"

namespace OrvikCore::Game {

// Shows or hides its UI panel when three fingers (or the D key) are held for one second of game
// time; holding on toggles it again every second. Hidden at start.
class DebugPanel : public Eng::Behaviour {
public:
    Eng::CanvasGroup* group() const { return _group.Get(); }
    bool counting() const { return _countdownRoutine.IsRunning(); }

protected:
    void Start() override;
    void Update() override;

private:
    Eng::Routine Countdown();

    Eng::Ref<Eng::CanvasGroup> _group;
    Eng::RoutineHandle _countdownRoutine;
};

}  // namespace OrvikCore::Game
