/*
 * Rebuilds the list of flying icons, cloning the area's blueprint under the area and placing each
 * active clone at the start position.
 */
#include "game_framework/models/FlyingBunchIconsAnimationModel.h"

#include "engine/data/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/views/ui/FlyingBunchIconsAnimationArea.h"

namespace OrvikCore::Game {

void FlyingBunchIconsAnimationModel::CreateItems() {
    // Emptied before the checks, so a missing area or blueprint leaves no icons from an earlier
    // run in the list.
    items.clear();
    FlyingBunchIconsAnimationArea* place = area.Get();
    const Eng::SceneObject* blueprint = place ? place->itemBlueprint() : nullptr;
    if (!blueprint) return;
    items.reserve(amount > 0 ? static_cast<std::size_t>(amount) : 0);
    for (int i = 0; i < amount; ++i) {
        Eng::SceneObject* icon = Eng::Instantiate(blueprint, place->transform());
        if (!icon) continue;  // the template could not be cloned; the loader has said why
        icon->SetActive(true);
        icon->transform()->SetPosition(start);
        items.emplace_back(icon);
    }
}

}  // namespace OrvikCore::Game
