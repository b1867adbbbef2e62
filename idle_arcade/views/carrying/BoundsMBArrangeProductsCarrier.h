#pragma once

#include "engine/scene/Ref.h"
#include "idle_arcade/views/carrying/ProductsCarrier.h"

namespace OrvikCore::Game {
class BoundsMBArrangeChildren;
}

namespace OrvikSDK::Modules::IdleArcade {

// The carrier of units and characters: its products are children of an arranger that lays them
// out by their bounds.
class BoundsMBArrangeProductsCarrier : public ProductsCarrier {
public:
    // The arranger's transform.
    Eng::Transform* container() override;
    OrvikCore::Game::BoundsMBArrangeChildren* arranger() const { return _arrangeChildrenContainer.Get(); }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void AddInternal(ProductView* product) override;
    // To the scene root.
    void GetOutInternal(ProductView* product) override;
    void Arrange(bool animate) override;
    // The last child position: the new product is the last child by then.
    Eng::Vector3 GetPositionForNew(ProductView* product) override;
    // The products stay where they are.
    void DropAllInternal() override {}

private:
    Eng::Ref<OrvikCore::Game::BoundsMBArrangeChildren> _arrangeChildrenContainer;
};

}  // namespace OrvikSDK::Modules::IdleArcade
