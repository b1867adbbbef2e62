#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "idle_arcade/configs/ProductDataConfig.h"
#include "idle_arcade/configs/ProductsGroupDataConfig.h"
#include "idle_arcade/views/carrying/StackingCarrier.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace Eng {
class Transform;
}

namespace OrvikSDK::Modules::IdleArcade {

class ProductView;

// A stack of products a character or a unit holds, oldest first, of the kinds it accepts. A caller
// may lock a carried product to reserve it: the first and last look-ups pass over locked ones.
class ProductsCarrier : public StackingCarrier {
public:
    OrvikSignals::TheSignal<> onChange;

    bool HasSpace() const override;
    bool IsEmpty() const override { return _products.empty(); }

    // Appends the product and parents it into the stack; animated, it turns and jumps to its place
    // in 0.3 s, then the stack is laid out and onAnimationComplete runs. onChange at once.
    void Add(ProductView* product, bool animate, std::function<void()> onAnimationComplete = {});
    // "Doesn't contain this product: " + name when it is not carried.
    void GetOut(ProductView* product);
    // The last unlocked product of the kind, taken out: "Can't find product with id " + id when
    // none of the kind is carried; none, quietly, when every one of them is locked.
    ProductView* GetOutLast(const ProductDataConfig& config);
    ProductView* GetFirst(const ProductDataConfig& config) const;
    // With lock, the product found is reserved.
    ProductView* GetLast(const ProductDataConfig& config, bool lock);
    // Index in products of the last product of the kind, locked or not; -1 when none.
    int LastIndexOf(const ProductDataConfig& config) const;
    bool IsAccepting(const ProductDataConfig& config) const { return IsAccepting(config.id); }
    bool IsAccepting(const std::string& id) const;
    bool Has(const std::string& id) const;
    bool Has(const ProductDataConfig& config) const { return Has(config.id); }
    bool Contains(const ProductView* product) const;
    bool IsLocked(const ProductView* product) const;
    // Some accepted kind has fewer than `value` products carried.
    bool HasAnyLess(int value) const;
    // Gives the products up (DropAllInternal) and empties the stack and its locks, without onChange.
    void DropAll();

    bool UseProductsGroup() const { return _useProductsGroup; }
    const std::vector<ProductView*>& products() const { return _products; }
    // The group's kinds when the carrier uses a group, else its own list.
    const std::vector<std::shared_ptr<ProductDataConfig>>& acceptableDataConfigs() const;

    // The transform the products sit in.
    virtual Eng::Transform* container() = 0;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    ProductsCarrier() { SetStaticCapacity(-1); }

    virtual void AddInternal(ProductView* product) = 0;
    virtual void GetOutInternal(ProductView* product) = 0;
    virtual void Arrange(bool animate) = 0;
    // The local place of a product just added.
    virtual Eng::Vector3 GetPositionForNew(ProductView* product) = 0;
    virtual void DropAllInternal() = 0;

    std::vector<ProductView*> _products;
    std::vector<ProductView*> _locked;

private:
    bool _useProductsGroup = false;
    std::vector<std::shared_ptr<ProductDataConfig>> _acceptableDataConfigs;
    std::shared_ptr<ProductsGroupDataConfig> _acceptableGroupDataConfigs;
    Eng::Vector2 _angleYMinMax;
};

}  // namespace OrvikSDK::Modules::IdleArcade
