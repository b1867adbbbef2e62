/*
 * Counts down one entry per RunTimer call and fires it once its time is used up. Tick does the
 * work while the controller is active; outside that the remaining times stand still. On expiry the
 * entry's own action runs first, then the timer is removed, then onEscape is dispatched, which
 * Construct forwards to the hub as TimesUp.
 */
#include "idle_arcade/controllers/room/visitors/VisitorEscapeTimerController.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game_framework/signals/OCStr.h"
#include "idle_arcade/models/VisitorCharacterModel.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/signals/IAStr.h"

namespace OrvikSDK::Modules::IdleArcade {

VisitorEscapeTimerController::~VisitorEscapeTimerController() {
    if (_escape && _escape->IsAddedToSignal()) _escape->Off();
}

void VisitorEscapeTimerController::Construct() {
    ControllerInternalSwitchableByState::Construct();
    AddActivationStates({OrvikCore::Game::OCStr::Play});
    AddDeactivationStates({IAStr::MiniGame});
    _escape = onEscape.On(
        [this](VisitorCharacterModel* visitor) { hub->Get<IASgnl::VisitorEscapeSignals::TimesUp>()->Dispatch(visitor); });
}

void VisitorEscapeTimerController::RunTimer(VisitorCharacterModel* visitorModel, float seconds,
                                            std::function<void()> escape) {
    if (!visitorModel) return;
    _timers.push_back(Timer{seconds, visitorModel->weak_from_this(), std::move(escape)});
}

void VisitorEscapeTimerController::StopTimer(VisitorCharacterModel* visitorModel) {
    const auto it = std::find_if(_timers.begin(), _timers.end(),
                                 [visitorModel](const Timer& t) { return t.visitorModel.lock().get() == visitorModel; });
    if (it != _timers.end()) _timers.erase(it);
}

void VisitorEscapeTimerController::Tick() {
    if (!isActive() || _timers.empty()) return;
    const float dt = Eng::Time::deltaTime();
    // Walks from the back, so erasing the current entry does not shift those still to be visited.
    for (std::size_t i = _timers.size(); i-- > 0;) {
        if (i >= _timers.size()) continue;  // an escape action stopped other timers
        Timer& timer = _timers[i];
        // Held until the end of the step, so the visitor outlives an action that removes it from
        // its collection.
        const std::shared_ptr<VisitorCharacterModel> visitor = timer.visitorModel.lock();
        if (!visitor) {
            _timers.erase(_timers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        timer.timeLeft -= dt;
        // With 0.01 s left and a frame of 0.016 s, the rest is below zero and the timer fires;
        // exactly zero fires too.
        if (timer.timeLeft > 0) continue;
        // Copied out because the action may change _timers, which would invalidate the reference
        // and destroy the function while it runs.
        const std::function<void()> escape = timer.onEscape;
        if (escape) escape();
        StopTimer(visitor.get());
        onEscape.Dispatch(visitor.get());
    }
}

}  // namespace OrvikSDK::Modules::IdleArcade
