/*
 * Loads product kinds from the test data by id and fills the products settings with the three that
 * the tests use.
 */
#include "tests/idle_arcade/support/TestProducts.h"

#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "idle_arcade/settings/ProductsSettings.h"

namespace IdleArcadeTest {

ENG_REGISTER_TYPE(TestProductView);

using OrvikSDK::Modules::IdleArcade::ProductDataConfig;

std::shared_ptr<ProductDataConfig> ProductKind(const std::string& id) {
    return Eng::Assets::Load<ProductDataConfig>("tests/idle_arcade/data/Products/" + id);
}

void UseTestProductKinds() {
    // The assignment replaces the whole list, so calling this again adds no duplicates.
    OrvikSDK::Modules::IdleArcade::ProductsSettings::def().dataConfigs = {ProductKind("Pistol"), ProductKind("Billet"),
                                                                          ProductKind("Coffee")};
}

}  // namespace IdleArcadeTest
