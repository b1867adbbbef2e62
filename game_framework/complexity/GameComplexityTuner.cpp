/*
 * Keeps a bias between 0 and 1 and turns it into a user rank that shows or hides level objects.
 * The calculating controller listens for wins and fails and writes the bias property; the
 * activating one reads that property in Construct, looks the rank up in rankToBias and hands it to
 * the activators under the level. The rank is worked out only there, so a bias changed by a win or
 * a fail does not alter it until another controller is constructed. Watchers have to be registered
 * before the win signal arrives for their points to count.
 */
#include "game_framework/complexity/GameComplexityTuner.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"
#include "game_framework/facades/OCLevelFacade.h"
#include "game_framework/signals/OCSgnl.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(SceneObjectActivatorByUserRankGCT);
ENG_REGISTER_TYPE(CanBeTouchedGCT);
ENG_REGISTER_TYPE(ShouldNotBeTouchedGCT);

namespace {
// Three places, midpoints to the even neighbour.
float Round3(float value) { return static_cast<float>(Eng::RoundHalfToEven(static_cast<double>(value) * 1000.0) / 1000.0); }
}  // namespace

GameComplexityTunerCalculateController::GameComplexityTunerCalculateController()
    : GameComplexityTunerCalculateController(GameCoreSettings::def().gameComplexityTuner) {}

GameComplexityTunerCalculateController::GameComplexityTunerCalculateController(GameCoreSettings::GameComplexityTuner settings)
    : _settings(std::move(settings)) {}

GameComplexityTunerCalculateController::~GameComplexityTunerCalculateController() {
    // Both callbacks capture this, so they must be off before the object goes. The handles are
    // empty if Construct never ran.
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
    // Comparisons with NaN are false, so a clamp can't be relied on to bring it into range; it is
    // caught first.
    if (std::isnan(saved)) return 1.0f;
    return Eng::Mathf::Clamp01(saved);
}

void GameComplexityTunerCalculateController::SetBias(float value) {
    // Clamping comes before rounding: 1.2 is stored as 1, and 0.66666 as 0.667.
    biasProperty->value(Round3(Eng::Mathf::Clamp01(value)));
}

void GameComplexityTunerCalculateController::OnWin() {
    float achieved = 0, possible = 0;
    for (IWatcherGameComplexityTuner* watcher : _watchers) {
        const auto [a, p] = watcher->GetPoints();
        achieved += a;
        possible += p;
    }
    const float old = bias();
    // Without points there is nothing to weigh the level by.
    if (!(possible > 0)) {
        // The negated test also leads here when the sum is NaN. The saved bias is left as it was.
        Eng::Debug::Log(std::string(kLogPrefix) + Eng::Format("Win. No points to weigh; Bias: <color=#FFDC4C>{0}</color>", old));
        return;
    }
    // The mean of the level's share and the old bias: 30 of 40 points with an old bias of 0.5
    // gives (0.75 + 0.5) * 0.5 = 0.625.
    SetBias((achieved / possible + old) * 0.5f);
    Eng::Debug::Log(std::string(kLogPrefix) +
                    Eng::Format("Win. Level Bias: <color=#61BBFF>{0}</color>; Bias: <color=#FFDC4C>{1} -> {2}</color>",
                                Round3(achieved / possible), old, bias()));
}

void GameComplexityTunerCalculateController::OnFail() {
    const float old = bias();
    // With a levelFailReduction of 0.1, a bias of 0.5 drops to 0.45. A bias of 0 stays 0.
    SetBias((1 - _settings.levelFailReduction.value()) * old);
    Eng::Debug::Log(std::string(kLogPrefix) + Eng::Format("Fail. Bias: <color=#FF3963>{0} -> {1}</color>", old, bias()));
}

GameComplexityTunerActivateController::GameComplexityTunerActivateController()
    : GameComplexityTunerActivateController(GameCoreSettings::def().gameComplexityTuner) {}

GameComplexityTunerActivateController::GameComplexityTunerActivateController(GameCoreSettings::GameComplexityTuner settings)
    : _settings(std::move(settings)) {}

void GameComplexityTunerActivateController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(biasProperty);
}

UserRank GameComplexityTunerActivateController::GetUserRank(float bias) const {
    // The first match wins, so the limits have to rise down the table: with 0.3 then 0.7, a bias
    // of 0.3 takes the first entry and 0.31 the second.
    for (const auto& entry : _settings.rankToBias) {
        if (entry.maxBias >= bias) return entry.rank;
    }
    throw std::runtime_error(Eng::Format("Smth wrong with rankToBias. Bias: {0}", bias));
}

bool GameComplexityTunerActivateController::IsActive(Tools::CompareOperation op, int userRank, int activatorRank) {
    using Tools::CompareOperation;
    switch (op) {
        case CompareOperation::Less: return userRank < activatorRank;
        case CompareOperation::LessEqual: return userRank <= activatorRank;
        case CompareOperation::Equal: return userRank == activatorRank;
        case CompareOperation::Great: return userRank > activatorRank;
        case CompareOperation::GreatEqual: return userRank >= activatorRank;
    }
    // Reached when op matches no case; the object then counts as inactive.
    return false;
}

float GameComplexityTunerActivateController::UsableBias(float saved) const {
    float bias = saved;
    if (std::isnan(bias)) {
        Eng::Debug::LogError(std::string(kLogPrefix) + "The saved bias is not a number; 1 is used.");
        bias = 1.0f;
    }
    float top = 0;
    bool any = false;
    for (const auto& entry : _settings.rankToBias) {
        if (entry.maxBias >= bias) return bias;
        // The first entry sets top outright, so the result is a limit from the table even if all
        // of them lie below the initial 0.
        top = any ? Eng::Mathf::Max(top, entry.maxBias) : entry.maxBias;
        any = true;
    }
    if (!any) return bias;  // an empty table ranks nothing; reported by the caller
    Eng::Debug::LogError(std::string(kLogPrefix) +
                         Eng::Format("Bias {0} is above every maxBias of rankToBias; {1} is used.", bias, top));
    // Handing back the highest limit lets GetUserRank find an entry: with limits 0.3 and 0.8, a
    // bias of 0.9 becomes 0.8.
    return top;
}

void GameComplexityTunerActivateController::Construct() {
    ControllerInternal::Construct();
    const float bias = UsableBias(biasProperty->value());
    // An empty table is handled apart because GetUserRank would throw on it.
    if (_settings.rankToBias.empty()) {
        Eng::Debug::LogError(std::string(kLogPrefix) + "rankToBias is empty; every user counts as None.");
        _rank = UserRank::None;
    } else {
        _rank = GetUserRank(bias);
    }
    Eng::Debug::Log(std::string(kLogPrefix) + Eng::Format("User Rank: <color=#FFC61A>{0}({1})</color>; Bias: <color=#61BBFF>{2}</color>",
                                                          _rank, static_cast<int>(_rank), bias));
    // The rank is set by now, so rank() also answers when there is no level to adjust.
    if (!levelFacade) return;
    std::vector<SceneObjectActivatorByUserRankGCT*> activators;
    levelFacade->sceneObject()->GetComponentsInChildren(activators, true);
    for (SceneObjectActivatorByUserRankGCT* activator : activators) activator->Apply(_rank);
}

void SceneObjectActivatorByUserRankGCT::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("_activateWhenUserRank", _activateWhenUserRank);
    v.Field("_rank", _rank);
}

void SceneObjectActivatorByUserRankGCT::Awake() {
    // A level without the tuner shows none of its rank-gated objects.
    if (!_decided) sceneObject()->SetActive(false);
}

void SceneObjectActivatorByUserRankGCT::Apply(UserRank userRank) {
    // Apply may come before Awake. The flag has to be up by then, or Awake would hide an object
    // that was just shown.
    _decided = true;
    sceneObject()->SetActive(
        GameComplexityTunerActivateController::IsActive(_activateWhenUserRank, static_cast<int>(userRank), static_cast<int>(_rank)));
}

}  // namespace OrvikCore::Game
