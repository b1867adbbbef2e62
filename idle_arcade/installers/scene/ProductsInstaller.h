#pragma once

#include "engine/di/Context.h"

namespace OrvikSDK::Modules::IdleArcade {

// The scene's products: their amounts, the HUD panel's refresh, product orders and the hand-over
// of products to whoever accepts them.
class ProductsInstaller : public Eng::Di::MonoInstaller {
public:
    void InstallBindings() override;
    void Fields(Eng::FieldVisitor&) override {}
};

}  // namespace OrvikSDK::Modules::IdleArcade
