/*
 * Registers the list's type with the engine; its behaviour comes from CachedChildrenList.
 */
#include "idle_arcade/views/money/MoneyStoragesList.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(MoneyStoragesList);

}  // namespace OrvikSDK::Modules::IdleArcade
