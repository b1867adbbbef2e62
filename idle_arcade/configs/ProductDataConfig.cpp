/*
 * Registers the product config type and hands its four fields to a field visitor, each under its
 * own key.
 */
#include "idle_arcade/configs/ProductDataConfig.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(ProductDataConfig);

void ProductDataConfig::Fields(Eng::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("infinite", infinite);
    v.Field("icon", icon);
    v.Field("viewBlueprint", viewBlueprint);
}

}  // namespace OrvikSDK::Modules::IdleArcade
