#pragma once

#include <type_traits>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "idle_arcade/views/products/ProductView.h"

namespace OrvikSDK::Modules::IdleArcade {

// The product held now in a visitor's hand or at a station; the game's holders derive from it.
template <class TProduct>
requires std::is_base_of_v<ProductView, TProduct>
class ProductUseContainer : public Eng::Behaviour {
public:
    TProduct* product() const { return _product.Get(); }
    void product(TProduct* value) { _product = value; }

protected:
    ProductUseContainer() = default;

private:
    Eng::Ref<TProduct> _product;
};

}  // namespace OrvikSDK::Modules::IdleArcade
