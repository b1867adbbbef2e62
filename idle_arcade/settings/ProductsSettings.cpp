/*
 * Registers the list of product kinds, which ProductsModel walks to build its amounts, skipping
 * null entries.
 */
#include "idle_arcade/settings/ProductsSettings.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(ProductsSettings);

void ProductsSettings::Fields(Eng::FieldVisitor& v) { v.Field("dataConfigs", dataConfigs); }

}  // namespace OrvikSDK::Modules::IdleArcade
