#pragma once

#include "engine/math/Color.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game_framework/levels/ILevelTimer.h"

namespace Eng {
class Text;
}

namespace OrvikCore::Game {

// Counts whole seconds down on game time (so it stands still while the game is paused) and
// shows them as "mm\:ss", blinking in the warning colour over the last five; onComplete fires
// when the time is up.
class LevelTimer : public Eng::Behaviour, public ILevelTimer {
public:
    int sec() const override { return _sec; }
    // Never negative.
    void sec(int value) override;
    // Nothing with no time left.
    void Run() override;
    void Stop() override;
    OrvikSignals::TheSignal<>& onComplete() override { return _onComplete; }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void RefreshDisplay();

    Eng::Ref<Eng::Text> _txtTimer;
    Eng::Color _normalColor = Eng::Color::white;
    Eng::Color _warningColor = Eng::Color::red;

private:
    Eng::Routine Tick();

    int _sec = 0;
    Eng::RoutineHandle _routine;
    OrvikSignals::TheSignal<> _onComplete;
};

}  // namespace OrvikCore::Game
