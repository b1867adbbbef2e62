/*
 * Holds a clamped meter and a three-state machine, telling the injected views of each change
 * before the matching signal. Construct starts at the minimum in Gain; reaching the maximum enters
 * Fever, where a tween tagged with this object lowers the meter and then returns to Gain. Stop
 * kills that tween by the same tag, so its completion cannot bring Gain back.
 */
#include "game_framework/fever/FeverController.h"

#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game_framework/signals/OCSgnl.h"

namespace OrvikCore::Game {

FeverController::FeverController() : FeverController(FeverSettings::def()) {}

FeverController::FeverController(FeverSettings settings) : _settings(std::move(settings)) {}

FeverController::~FeverController() {
    Eng::Tweens::Kill(this);  // the cooling writes into this controller
    if (_onFinish) _onFinish->Off();
    if (_onWin) _onWin->Off();
}

void FeverController::Inject(Eng::Di::Injector& in) {
    InSceneController::Inject(in);
    in(views);
}

void FeverController::Construct() {
    InSceneController::Construct();
    SetAmount(_settings.amountMin);
    SetState(FeverState::Gain);
    // The handlers capture this, so their handles are kept for the destructor to switch off.
    _onFinish = hub->Get<OCSgnl::LevelSignals::Finish>()->On([this](Level*) { SetState(FeverState::Stop); });
    _onWin = hub->Get<OCSgnl::LevelSignals::Win>()->On([this](Level*) { SetState(FeverState::Stop); });
}

void FeverController::SetAmount(float value) {
    _amount = Eng::Mathf::Clamp(value, _settings.amountMin, _settings.amountMax);
    for (IFeverView* view : views) view->SetAmount(_amount, _settings.amountMin, _settings.amountMax);
    onChangeAmount.Dispatch(_amount);
}

void FeverController::SetState(FeverState state) {
    _state = state;
    if (state == FeverState::Stop) Eng::Tweens::Kill(this);
    for (IFeverView* view : views) view->SetState(state);
    onChangeState.Dispatch(state);
}

void FeverController::Tick() {
    if (_state == FeverState::Gain) SetAmount(_amount - _settings.loseFactorPerSec * Eng::Time::deltaTime());
}

void FeverController::Gain() {
    // A gain during Fever is dropped, so a second cooling cannot start over the first.
    if (_state != FeverState::Gain) return;
    SetAmount(_amount + _settings.gainFactor);
    // The clamp makes this test exact: with a maximum of 100, 95 plus 10 is stored as 100 and goes
    // on to Fever.
    if (_amount < _settings.amountMax) return;
    SetState(FeverState::Fever);
    Eng::Tweens::Float(_amount, 0, _settings.coolingTime, [this](float v) { SetAmount(v); })
        .SetEase(Eng::Ease::Linear)
        .SetId(this)
        .OnComplete([this] { SetState(FeverState::Gain); });
}

}  // namespace OrvikCore::Game
