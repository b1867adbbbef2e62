/*
 * Registers the group config type and hands its product list to a field visitor under one key.
 */
#include "idle_arcade/configs/ProductsGroupDataConfig.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(ProductsGroupDataConfig);

void ProductsGroupDataConfig::Fields(Eng::FieldVisitor& v) { v.Field("items", items); }

}  // namespace OrvikSDK::Modules::IdleArcade
