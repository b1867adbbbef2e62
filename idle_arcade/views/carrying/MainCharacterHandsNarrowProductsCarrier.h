#pragma once

#include "engine/scene/Ref.h"
#include "idle_arcade/views/carrying/BoundsMBArrangeProductsCarrier.h"

namespace OrvikCore::Game {
class AnimatorParameterApplier;
}

namespace OrvikSDK::Modules::IdleArcade {

class InteractorCharacterModel;
class ProductsCarriersController;
class VisitorCharacterModel;

// The stack in a character's hands: the hands-carry pose is on while it holds anything, and it
// drops everything back into the storages when the character starts paying or picks up a visitor,
// so a character never carries products and visitors at once.
class MainCharacterHandsNarrowProductsCarrier : public BoundsMBArrangeProductsCarrier {
public:
    ProductsCarriersController* carriersController = nullptr;
    InteractorCharacterModel* interactor = nullptr;

    ~MainCharacterHandsNarrowProductsCarrier() override;
    void Construct() override;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;
    void AddInternal(ProductView* product) override;
    void GetOutInternal(ProductView* product) override;
    // Back into the storages.
    void DropAllInternal() override;

private:
    void OnVisitorInteract(InteractorCharacterModel* who, VisitorCharacterModel* visitor);
    void HandsWeight(float value);

    Eng::Ref<OrvikCore::Game::AnimatorParameterApplier> _handsCarryNarrow;
    std::vector<OrvikSignals::CallbackHandle> _subscriptions;
};

}  // namespace OrvikSDK::Modules::IdleArcade
