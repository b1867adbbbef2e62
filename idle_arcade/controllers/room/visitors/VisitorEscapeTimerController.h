#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/di/Interfaces.h"
#include "engine/di/Kernel.h"
#include "game_framework/controllers/ControllerInternalSwitchableByState.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikSDK::Modules::IdleArcade {

class VisitorCharacterModel;

// Counts down how long a room's visitors still wait before they run away, in "Play" only. A
// timer escapes once: its action runs, the timer goes, and onEscape tells the room.
class VisitorEscapeTimerController : public OrvikCore::Game::ControllerInternalSwitchableByState<>,
                                     public Eng::Di::ITickable {
public:
    using Interfaces = Eng::Di::Interfaces<ControllerSwitchableByState::Interfaces, Eng::Di::ITickable>;

    struct Timer {
        float timeLeft = 0;
        // A visitor removed meanwhile lets its timer go unnoticed.
        std::weak_ptr<VisitorCharacterModel> visitorModel;
        std::function<void()> onEscape;
    };

    OrvikSignals::TheSignal<VisitorCharacterModel*> onEscape;

    ~VisitorEscapeTimerController() override;
    void Construct() override;

    void RunTimer(VisitorCharacterModel* visitorModel, float seconds, std::function<void()> onEscape);
    // Removes the first timer of the visitor, if any.
    void StopTimer(VisitorCharacterModel* visitorModel);
    void Tick() override;
    const std::vector<Timer>& timers() const { return _timers; }

private:
    std::vector<Timer> _timers;
    OrvikSignals::CallbackHandle _escape;
};

}  // namespace OrvikSDK::Modules::IdleArcade
