/*
 * Keeps a pile of products as an ordered list, parented under the arranger or, without one, under
 * the storage itself. Products enter through AddInternal, which refuses null and duplicates, and
 * leave from the end, so the last one appended goes first. The Add calls check the maximum first
 * and raise onChange last; takes and returns raise it too. GetPositionFor tells where a product
 * would stand without adding it.
 */
#include "idle_arcade/views/storages/LimitedProductStorage.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game_framework/arrangers/BoundsMBArrangeChildren.h"
#include "idle_arcade/views/products/ProductView.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(LimitedProductStorage);

void LimitedProductStorage::Fields(Eng::FieldVisitor& v) {
    ProductStorage::Fields(v);
    v.Field("_arrangeChildrenContainer", _arrangeChildrenContainer);
    v.Field("_maxAmount", _maxAmount);
}

Eng::Transform* LimitedProductStorage::pileParent() const {
    OrvikCore::Game::BoundsMBArrangeChildren* arranger = _arrangeChildrenContainer.Get();
    return arranger ? arranger->transform() : transform();
}

// A maximum of -1 means no limit. With a maximum of 10, a count of 9 still has room and 10 is
// full.
bool LimitedProductStorage::IsMax() const { return _maxAmount != -1 && count() >= _maxAmount; }

void LimitedProductStorage::Add(ProductView* product, bool arrange, int index) {
    if (IsMax()) {
        Eng::Debug::Log("Storage is full.");
        return;
    }
    AddInternal(product, index);
    if (arrange) Arrange(false);
    onChange.Dispatch();
}

void LimitedProductStorage::Add(int amount) {
    if (IsMax()) {
        Eng::Debug::Log("Storage is full.");
        return;
    }
    for (int i = 0; i < amount; ++i)
        if (ProductView* product = Create()) AddInternal(product, -1);
    Arrange(false);
    onChange.Dispatch();
}

void LimitedProductStorage::AddInternal(ProductView* product, int index) {
    if (!product || std::find(_products.begin(), _products.end(), product) != _products.end()) return;
    product->transform()->SetParent(pileParent());
    if (index >= 0) {
        product->transform()->SetSiblingIndex(index);
        // The position is capped at the end of the list: index 7 in a pile of 3 inserts at 3, the
        // same as appending.
        _products.insert(_products.begin() + std::min<std::size_t>(index, _products.size()),
                         Eng::Ref<ProductView>(product));
    } else {
        _products.emplace_back(product);
    }
}

void LimitedProductStorage::Arrange(bool animate) {
    OrvikCore::Game::BoundsMBArrangeChildren* arranger = _arrangeChildrenContainer.Get();
    if (!arranger) return;
    if (animate) arranger->ValidateWithAnimation(0.1f, Eng::Ease::OutQuad);
    else arranger->Validate();
}

// Puts the product under the arranger for a moment, reads the position of its slot, then restores
// its former parent and sibling index. A negative index means the last slot and a high one is
// capped: with 4 positions, index 9 reads slot 3. Without an arranger, a product or any positions
// the result is zero.
Eng::Vector3 LimitedProductStorage::GetPositionFor(ProductView* product, int index) {
    OrvikCore::Game::BoundsMBArrangeChildren* arranger = _arrangeChildrenContainer.Get();
    if (!arranger || !product) return Eng::Vector3::zero;
    Eng::Transform* t = product->transform();
    Eng::Transform* formerParent = t->parent();
    const int formerIndex = t->GetSiblingIndex();
    t->SetParent(arranger->transform());
    if (index >= 0) t->SetSiblingIndex(index);
    const std::vector<Eng::Vector3>& positions = arranger->GetChildrenPositions();
    Eng::Vector3 result = Eng::Vector3::zero;
    if (!positions.empty()) {
        const std::size_t at = index < 0 ? positions.size() - 1 : std::min<std::size_t>(index, positions.size() - 1);
        result = positions[at];
    }
    t->SetParent(formerParent);
    if (formerParent) t->SetSiblingIndex(formerIndex);
    return result;
}

ProductView* LimitedProductStorage::GetOutInternal() {
    // A pile emptied by another taker while this take waited for its lid gives nothing.
    while (!_products.empty() && !_products.back()) _products.pop_back();
    if (_products.empty()) return nullptr;
    ProductView* product = _products.back().Get();
    product->transform()->SetParent(nullptr);
    _products.pop_back();
    // Raised after the removal, so a listener such as MaxHintSpotHandler judges the pile without
    // this product.
    onChange.Dispatch();
    return product;
}

// Returned products are taken in without the IsMax check, so a pile refilled meanwhile can stand
// above its maximum; IsMax still holds then because it compares with >=.
void LimitedProductStorage::ReturnInternal(const std::vector<ProductView*>& products) {
    if (products.empty()) return;
    for (ProductView* product : products) {
        Eng::Tweens::Kill(product->transform());  // a jump into the hands still under way
        Eng::Tweens::LocalRotate(product->transform(), Eng::Vector3::zero, 0.1f);
        AddInternal(product, -1);
    }
    Arrange(true);
    onChange.Dispatch();
}

}  // namespace OrvikSDK::Modules::IdleArcade
