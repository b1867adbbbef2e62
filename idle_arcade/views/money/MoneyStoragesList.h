#pragma once

#include "game_framework/collections/CachedChildrenList.h"
#include "idle_arcade/views/money/MoneyStorage.h"

namespace OrvikSDK::Modules::IdleArcade {

// The money piles found under an object, cached, in hierarchy order.
class MoneyStoragesList : public OrvikCore::Game::CachedChildrenList<MoneyStorage> {};

}  // namespace OrvikSDK::Modules::IdleArcade
