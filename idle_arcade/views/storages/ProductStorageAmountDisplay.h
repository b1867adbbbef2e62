#pragma once

#include "engine/scene/Ref.h"
#include "game_framework/core/InjCoreBehaviour.h"

namespace Eng {
class Text;
}

namespace OrvikSDK::Modules::IdleArcade {

class ProductStorage;
class ProductsController;

// The amount of its storage's kind over the storage, "{0}/{1}" (amount and maximum), refreshed at
// every change of the products model.
class ProductStorageAmountDisplay : public OrvikCore::Game::InjCoreBehaviour {
public:
    ProductsController* productsController = nullptr;

    void Construct() override;
    void Refresh();
    // The storage on the same object, found on first use and kept.
    ProductStorage* storage();

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    Eng::Ref<Eng::Text> _txtCount;
    Eng::Ref<ProductStorage> _storage;
};

}  // namespace OrvikSDK::Modules::IdleArcade
