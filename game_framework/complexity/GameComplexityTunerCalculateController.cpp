/*
 * Adjusts the saved bias when the hub signals a won or failed level. Construct subscribes to both
 * signals and the destructor unsubscribes. On a win the watchers' points are summed and blended
 * with the old bias; on a fail the old bias is scaled down. Both paths read through bias() and
 * write through SetBias, which keeps the stored value clamped and rounded.
 */
#include "game_framework/complexity/GameComplexityTunerCalculateController.h"

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"
#include "game_framework/signals/OCSgnl.h"

#include <cmath>

namespace OrvikCore::Game {
namespace {

// Three places, midpoints to the even neighbour.
float Round3(float value) { return static_cast<float>(Eng::RoundHalfToEven(static_cast<double>(value) * 1000.0) / 1000.0); }

}  // namespace

GameComplexityTunerCalculateController::GameComplexityTunerCalculateController()
    : GameComplexityTunerCalculateController(GameCoreSettings::def().gameComplexityTuner) {}

GameComplexityTunerCalculateController::GameComplexityTunerCalculateController(GameCoreSettings::GameComplexityTuner settings)
    : _settings(std::move(settings)) {}

GameComplexityTunerCalculateController::~GameComplexityTunerCalculateController() {
    // The lambdas hold a bare this, so a signal after destruction would call into a dead object.
    if (_onWin) _onWin->Off();
    if (_onFail) _onFail->Off();
}

void GameComplexityTunerCalculateController::Inject(Eng::Di::Injector& in) {
    InSceneController::Inject(in);
    in(biasProperty);
}

void GameComplexityTunerCalculateController::Construct() {
    InSceneController::Construct();
    _onWin = hub->Get<OCSgnl::LevelSignals::Win>()->On([this](Level*) { OnWin(); });
    _onFail = hub->Get<OCSgnl::LevelSignals::Fail>()->On([this](Level*) { OnFail(); });
}

float GameComplexityTunerCalculateController::bias() {
    const float saved = biasProperty->value();
    if (std::isnan(saved)) return 1.0f;
    return Eng::Mathf::Clamp01(saved);
}

void GameComplexityTunerCalculateController::SetBias(float value) {
    // Reading back gives the rounded value, so the logs show what was stored, not the raw result.
    biasProperty->value(Round3(Eng::Mathf::Clamp01(value)));
}

void GameComplexityTunerCalculateController::OnWin() {
    float achieved = 0, possible = 0;
    for (IWatcherGameComplexityTuner* watcher : _watchers) {
        // Points are summed before dividing, so a watcher with more possible points weighs more: 1
        // of 1 and 0 of 3 give 0.25, not 0.5.
        const auto [a, p] = watcher->GetPoints();
        achieved += a;
        possible += p;
    }
    const float old = bias();
    // Without points there is nothing to weigh the level by.
    if (!(possible > 0)) {
        Eng::Debug::Log(std::string(kLogPrefix) + Eng::Format("Win. No points to weigh; Bias: <color=#FFDC4C>{0}</color>", old));
        return;
    }
    // From a bias of 0.2, a perfect level leads to (1 + 0.2) * 0.5 = 0.6 and a second one to 0.8.
    SetBias((achieved / possible + old) * 0.5f);
    Eng::Debug::Log(std::string(kLogPrefix) +
                    Eng::Format("Win. Level Bias: <color=#61BBFF>{0}</color>; Bias: <color=#FFDC4C>{1} -> {2}</color>",
                                Round3(achieved / possible), old, bias()));
}

void GameComplexityTunerCalculateController::OnFail() {
    const float old = bias();
    // The loss is proportional: a reduction of 0.25 takes 0.8 to 0.6, then 0.6 to 0.45.
    SetBias((1 - _settings.levelFailReduction.value()) * old);
    Eng::Debug::Log(std::string(kLogPrefix) + Eng::Format("Fail. Bias: <color=#FF3963>{0} -> {1}</color>", old, bias()));
}

}  // namespace OrvikCore::Game
