/*
 * Looks up an effect pool by a linear search over the injected pools and spawns from it; callers
 * must expect null for an unknown id.
 */
#include "game_framework/controllers/scene/VfxStack.h"

namespace OrvikCore::Game {

VfxStack::Pool* VfxStack::GetPool(std::string_view id) const {
    for (Pool* pool : all) {
        if (pool->id == id) return pool;
    }
    return nullptr;
}

VfxStack::Item* VfxStack::Spawn(std::string_view id, const Eng::Vector3& position) {
    Pool* pool = GetPool(id);
    return pool ? pool->Spawn(position) : nullptr;
}

}  // namespace OrvikCore::Game
