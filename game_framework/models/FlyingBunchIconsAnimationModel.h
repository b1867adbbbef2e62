#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game_framework/models/CoreModel.h"

namespace Eng {
class SceneObject;
}

namespace OrvikCore::Game {

class FlyingBunchIconsAnimationArea;

// One running bunch of flying icons: where they live, how many, where they burst from and fly to.
// Its onChange reports each arrival (ItemComplete) and the end (Complete).
class FlyingBunchIconsAnimationModel : public CoreModel {
public:
    enum Change : std::uint32_t { Complete = 1, ItemComplete = 2 };

    Eng::Ref<FlyingBunchIconsAnimationArea> area;
    int amount = 0;
    Eng::Vector3 start;
    Eng::Vector3 end;
    // In creation order; an icon reads null once it has arrived.
    std::vector<Eng::Ref<Eng::SceneObject>> items;

    void DispatchComplete() { DispatchChange(Complete); }
    void DispatchItemComplete() { DispatchChange(ItemComplete); }

    // `amount` icons of the area's template under the area, each placed at `start`; none without
    // an area or for an amount of 0 or less.
    void CreateItems();
};

}  // namespace OrvikCore::Game
