/*
 * Turns the saved bias into a user rank once, in Construct, and passes it to the rank-gated
 * objects below the level. The bias first goes through UsableBias, which replaces values the table
 * can't rank, and then through GetUserRank. Each activator calls back into the static IsActive to
 * compare its own rank with the player's.
 */
#include "game_framework/complexity/GameComplexityTunerActivateController.h"

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"
#include "game_framework/complexity/SceneObjectActivatorByUserRankGCT.h"

#include <cmath>
#include <stdexcept>

namespace OrvikCore::Game {

GameComplexityTunerActivateController::GameComplexityTunerActivateController()
    : GameComplexityTunerActivateController(GameCoreSettings::def().gameComplexityTuner) {}

GameComplexityTunerActivateController::GameComplexityTunerActivateController(GameCoreSettings::GameComplexityTuner settings)
    : _settings(std::move(settings)) {}

void GameComplexityTunerActivateController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(biasProperty);
}

UserRank GameComplexityTunerActivateController::GetUserRank(float bias) const {
    for (const auto& entry : _settings.rankToBias) {
        // The limit is inclusive and table order decides: with limits 0.5 then 1, a bias of 0.5
        // gets the first rank and 0.51 the second.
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
    // An op outside the listed cases activates nothing.
    return false;
}

float GameComplexityTunerActivateController::UsableBias(float saved) const {
    float bias = saved;
    if (std::isnan(bias)) {
        Eng::Debug::LogError(std::string(kLogPrefix) + "The saved bias is not a number; 1 is used.");
        // NaN fails every >= test and would match no entry, so it is swapped for the top of the
        // range before the search.
        bias = 1.0f;
    }
    float top = 0;
    bool any = false;
    for (const auto& entry : _settings.rankToBias) {
        if (entry.maxBias >= bias) return bias;
        // Tracks the highest limit whatever the order of the entries: 0.4, 0.9, 0.6 ends at 0.9.
        top = any ? Eng::Mathf::Max(top, entry.maxBias) : entry.maxBias;
        any = true;
    }
    if (!any) return bias;  // an empty table ranks nothing; reported by the caller
    Eng::Debug::LogError(std::string(kLogPrefix) +
                         Eng::Format("Bias {0} is above every maxBias of rankToBias; {1} is used.", bias, top));
    return top;
}

void GameComplexityTunerActivateController::Construct() {
    ControllerInternal::Construct();
    // Must come before GetUserRank, which throws when the bias is above all limits.
    const float bias = UsableBias(biasProperty->value());
    if (_settings.rankToBias.empty()) {
        Eng::Debug::LogError(std::string(kLogPrefix) + "rankToBias is empty; every user counts as None.");
        _rank = UserRank::None;
    } else {
        _rank = GetUserRank(bias);
    }
    Eng::Debug::Log(std::string(kLogPrefix) + Eng::Format("User Rank: <color=#FFC61A>{0}({1})</color>; Bias: <color=#61BBFF>{2}</color>",
                                                          _rank, static_cast<int>(_rank), bias));
    // Without a level there is nothing to switch, but the rank is already stored.
    if (!levelFacade) return;
    std::vector<SceneObjectActivatorByUserRankGCT*> activators;
    levelFacade->sceneObject()->GetComponentsInChildren(activators, true);
    for (SceneObjectActivatorByUserRankGCT* activator : activators) activator->Apply(_rank);
}

}  // namespace OrvikCore::Game
