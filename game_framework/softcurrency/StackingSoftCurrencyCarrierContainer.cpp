/*
 * Keeps carried pieces as children of an arranger and leaves their placement to it. AddInternal
 * and GetOutInternal change just the parent; Arrange then runs the arranger, and GetPositionForNew
 * reads its list of positions. Without an arranger, adding leaves the parent as it was, Arrange
 * does nothing and the position is zero.
 */
#include "game_framework/softcurrency/StackingSoftCurrencyCarrierContainer.h"

#include "engine/data/TypeRegistry.h"
#include "game_framework/arrangers/BoundsMBArrangeChildren.h"
#include "game_framework/softcurrency/SoftCurrencyView.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(StackingSoftCurrencyCarrierContainer);

void StackingSoftCurrencyCarrierContainer::Fields(Eng::FieldVisitor& v) {
    SoftCurrencyCarrierContainer::Fields(v);
    v.Field("_arrangeChildrenContainer", _arrangeChildrenContainer);
}

void StackingSoftCurrencyCarrierContainer::AddInternal(SoftCurrencyView* item) {
    if (BoundsMBArrangeChildren* arranger = _arrangeChildrenContainer.Get())
        item->transform()->SetParent(arranger->transform());
}

// Detaches the piece even when there is no arranger.
void StackingSoftCurrencyCarrierContainer::GetOutInternal(SoftCurrencyView* item) { item->transform()->SetParent(nullptr); }

void StackingSoftCurrencyCarrierContainer::Arrange(bool animate) {
    BoundsMBArrangeChildren* arranger = _arrangeChildrenContainer.Get();
    if (!arranger) return;
    if (animate) arranger->ValidateWithAnimation(0.05f, Eng::Ease::OutQuad);
    else arranger->Validate();
}

Eng::Vector3 StackingSoftCurrencyCarrierContainer::GetPositionForNew(SoftCurrencyView*) {
    BoundsMBArrangeChildren* arranger = _arrangeChildrenContainer.Get();
    if (!arranger) return Eng::Vector3::zero;
    const std::vector<Eng::Vector3>& positions = arranger->GetChildrenPositions();
    // The empty case is split off because back() on an empty vector is undefined.
    return positions.empty() ? Eng::Vector3::zero : positions.back();
}

}  // namespace OrvikCore::Game
