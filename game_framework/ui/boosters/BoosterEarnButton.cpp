/*
 * Gives the booster button a click that asks the controller to earn, and an effect for the earn
 * signal.
 */
#include "game_framework/ui/boosters/BoosterEarnButton.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/controllers/scene/BoostersController.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(BoosterEarnButton);

void BoosterEarnButton::Fields(Eng::FieldVisitor& v) {
    BoosterButton::Fields(v);
    v.Field("_earnFx", _earnFx);
}

std::function<void()> BoosterEarnButton::action() {
    // The controller is used unchecked because Construct adds the click listener only when there
    // is one.
    return [this] { controller->Earn(id()); };
}

void BoosterEarnButton::OnEarn() {
    Eng::ParticleSystem* fx = _earnFx.Get();
    if (!fx) return;
    fx->sceneObject()->SetActive(true);
    fx->Play();
}

}  // namespace OrvikCore::Game
