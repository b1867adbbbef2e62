#pragma once

#include <memory>
#include <string>

#include "idle_arcade/views/products/ProductView.h"

namespace IdleArcadeTest {

// The product objects of the test level; kinds differ only by their data.
class TestProductView : public OrvikSDK::Modules::IdleArcade::ProductView {};

// The test level's product kinds: "Pistol" (infinite), "Billet" and "Coffee" (limited), in this
// order, as the products settings of a game list theirs.
void UseTestProductKinds();
std::shared_ptr<OrvikSDK::Modules::IdleArcade::ProductDataConfig> ProductKind(const std::string& id);

}  // namespace IdleArcadeTest
