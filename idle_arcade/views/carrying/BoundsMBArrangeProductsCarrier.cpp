/*
 * Keeps carried products as children of an arranger and leaves their placing to it. Adding a
 * product parents it under container() and taking it out clears the parent; the layout and the
 * place of a new product both come from the arranger. Without an arranger, products are parented
 * to the carrier's own transform, Arrange does nothing and the place for a new product is zero.
 */
#include "idle_arcade/views/carrying/BoundsMBArrangeProductsCarrier.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/arrangers/BoundsMBArrangeChildren.h"
#include "idle_arcade/views/products/ProductView.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(BoundsMBArrangeProductsCarrier);

void BoundsMBArrangeProductsCarrier::Fields(Eng::FieldVisitor& v) {
    ProductsCarrier::Fields(v);
    v.Field("_arrangeChildrenContainer", _arrangeChildrenContainer);
}

Eng::Transform* BoundsMBArrangeProductsCarrier::container() {
    OrvikCore::Game::BoundsMBArrangeChildren* a = arranger();
    return a ? a->transform() : transform();
}

void BoundsMBArrangeProductsCarrier::AddInternal(ProductView* product) { product->transform()->SetParent(container()); }

void BoundsMBArrangeProductsCarrier::GetOutInternal(ProductView* product) { product->transform()->SetParent(nullptr); }

void BoundsMBArrangeProductsCarrier::Arrange(bool animate) {
    OrvikCore::Game::BoundsMBArrangeChildren* a = arranger();
    if (!a) return;
    if (animate) a->ValidateWithAnimation(0.05f, Eng::Ease::OutQuad);
    else a->Validate();
}

// The argument is ignored and the last child's position is returned, so the product must have gone
// through AddInternal first; called earlier, this would give the place of the previous last child.
Eng::Vector3 BoundsMBArrangeProductsCarrier::GetPositionForNew(ProductView*) {
    OrvikCore::Game::BoundsMBArrangeChildren* a = arranger();
    if (!a) return Eng::Vector3::zero;
    const std::vector<Eng::Vector3>& positions = a->GetChildrenPositions();
    return positions.empty() ? Eng::Vector3::zero : positions.back();
}

}  // namespace OrvikSDK::Modules::IdleArcade
