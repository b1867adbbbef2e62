/*
 * Switches its scene object by comparing the player's rank with its own through the activate
 * controller's IsActive.
 */
#include "game_framework/complexity/SceneObjectActivatorByUserRankGCT.h"

#include "engine/data/TypeRegistry.h"
#include "game_framework/complexity/GameComplexityTunerActivateController.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(SceneObjectActivatorByUserRankGCT);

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
    // Marks the decision first, so an Awake that runs later leaves the result alone.
    _decided = true;
    // The player's rank is the left operand: GreatEqual with _rank Trainee shows the object from
    // Trainee upward.
    sceneObject()->SetActive(
        GameComplexityTunerActivateController::IsActive(_activateWhenUserRank, static_cast<int>(userRank), static_cast<int>(_rank)));
}

}  // namespace OrvikCore::Game
