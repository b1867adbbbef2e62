/*
 * Backs an endless supply with the product pool: a take switches on what Create delivers, and a
 * return resets the product and pools it.
 */
#include "idle_arcade/views/storages/InfiniteProductStorage.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "idle_arcade/views/products/ProductView.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(InfiniteProductStorage);

ProductView* InfiniteProductStorage::GetOutInternal() {
    ProductView* product = Create();
    // ReturnInternal switches products off, so one that comes back from the pool has to be
    // switched on here.
    if (product) product->sceneObject()->SetActive(true);
    return product;
}

void InfiniteProductStorage::ReturnInternal(const std::vector<ProductView*>& products) {
    for (ProductView* product : products) {
        Eng::Transform* t = product->transform();
        Eng::Tweens::Kill(t);  // a jump into the hands still under way
        t->SetParent(transform());
        // A jump cut short can leave any turn or scale, and a later take only switches the product
        // on, so both are reset here.
        t->SetLocalRotation(Eng::Quaternion::identity);
        t->SetLocalScale(Eng::Vector3::one);
        product->sceneObject()->SetActive(false);
        ReturnToPool(product);
    }
}

}  // namespace OrvikSDK::Modules::IdleArcade
