#pragma once

#include "engine/math/Vector3.h"
#include "idle_arcade/views/storages/ProductStorage.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {
class BoundsMBArrangeChildren;
}

namespace OrvikSDK::Modules::IdleArcade {

// A pile that machines, trucks or a tutorial fill with product objects, laid out by the products'
// bounds. It changes only through Add, a take and a return.
class LimitedProductStorage : public ProductStorage {
public:
    // Raised on every change of the pile.
    OrvikSignals::TheSignal<> onChange;

    int count() const override { return static_cast<int>(_products.size()); }
    bool Has() const override { return !_products.empty(); }
    // A maximum is set and reached.
    bool IsMax() const;
    // "Storage is full." at the maximum; else into the pile at `index` (appended below 0).
    void Add(ProductView* product, bool arrange, int index = -1);
    // `amount` new products at the end, when the pile is not at its maximum before: it may end
    // above it.
    void Add(int amount);
    void Arrange(bool animate);
    // The local place the product would take in the pile at `index` (the last place below 0 or
    // past the end); the product's parent is left as it was.
    Eng::Vector3 GetPositionFor(ProductView* product, int index);

    OrvikCore::Game::BoundsMBArrangeChildren* arrangeContainer() const { return _arrangeChildrenContainer.Get(); }
    const std::vector<Eng::Ref<ProductView>>& products() const { return _products; }
    int maxAmount() const { return _maxAmount; }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void AddInternal(ProductView* product, int index);
    ProductView* GetOutInternal() override;
    void ReturnInternal(const std::vector<ProductView*>& products) override;

private:
    Eng::Transform* pileParent() const;

    Eng::Ref<OrvikCore::Game::BoundsMBArrangeChildren> _arrangeChildrenContainer;
    int _maxAmount = -1;
    std::vector<Eng::Ref<ProductView>> _products;
};

}  // namespace OrvikSDK::Modules::IdleArcade
