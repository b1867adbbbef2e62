#pragma once

#include <memory>
#include <vector>

namespace OrvikSDK::Modules::IdleArcade {

class ProductDataConfig;

// The product kinds that may be used now (the game answers per room).
class IProductsAvailabilityProvider {
public:
    virtual ~IProductsAvailabilityProvider() = default;
    virtual std::vector<std::shared_ptr<ProductDataConfig>> GetAvailableProducts() = 0;
};

}  // namespace OrvikSDK::Modules::IdleArcade
