#pragma once

#include "idle_arcade/views/storages/ProductStorage.h"

namespace OrvikSDK::Modules::IdleArcade {

// An endless source: a new product (or one given back earlier) for every take.
class InfiniteProductStorage : public ProductStorage {
public:
    int count() const override { return -1; }
    bool Has() const override { return true; }

protected:
    ProductView* GetOutInternal() override;
    // Back into the pool, hidden under the storage.
    void ReturnInternal(const std::vector<ProductView*>& products) override;
};

}  // namespace OrvikSDK::Modules::IdleArcade
