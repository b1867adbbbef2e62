#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "game_framework/controllers/CoreController.h"
#include "signals_toolkit/container_addons/ParticleSystemMemoryPoolItem.h"

namespace OrvikCore::Game {

// The scene's pooled particle effects by id: spawned at a world position, back in their pool
// when they stop.
class VfxStack : public CoreController {
public:
    using Item = Tools::ContainerAddons::ParticleSystemMemoryPoolItem;
    using Pool = Item::Pool<>;

    // Every effect pool bound for the stack, in binding order.
    std::vector<Pool*> all;

    // The first pool carrying the id, or none.
    Pool* GetPool(std::string_view id) const;
    // None, and nothing else, when no pool carries the id.
    Item* Spawn(std::string_view id, const Eng::Vector3& position);

protected:
    void Inject(Eng::Di::Injector& in) override {
        CoreController::Inject(in);
        in(all);
    }
};

}  // namespace OrvikCore::Game
