#pragma once

#include "engine/data/AssetRef.h"
#include "engine/di/Kernel.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game_framework/views/CoreView.h"

namespace OrvikCore::Game {
class PopUpView;
}

namespace OrvikSDK::Modules::IdleArcade {

class LimitedProductStorage;
class ProductOrderController;
class ProductsCarrier;

// Marks where a full pile is pointed out.
class MaxHintSpot : public Eng::Behaviour {};

// Marks where an empty unit carrier asks for products, with the point its order pop-up follows.
class ProductHintSpot : public Eng::Behaviour {
public:
    Eng::Transform* popUpPoint() const { return _popUpPoint.Get(); }
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Transform> _popUpPoint;
};

// Shows a hint while its condition holds: validated when its object is enabled or disabled, and
// once when its context initialises it.
class HintSpotHandler : public OrvikCore::Game::CoreView, public Eng::Di::IInitializable {
public:
    void Construct() override;
    void Initialize() override { Validate(); }
    void OnEnable() override;
    void OnDisable() override;

protected:
    HintSpotHandler() = default;
    void Inject(Eng::Di::Injector& in) override;

private:
    Eng::Di::Kernel* _kernel = nullptr;
};

// Shows its spot exactly while the pile on its object is at its maximum.
class MaxHintSpotHandler : public HintSpotHandler {
public:
    void Construct() override;
    // The pile on the same object, found on first use and kept.
    LimitedProductStorage* storage();
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void ValidateInternal(bool animate) override;

private:
    Eng::Ref<MaxHintSpot> _spot;
    Eng::Ref<LimitedProductStorage> _storage;
};

// Asks for products while the unit carrier on its object is empty: its spot shows, and an order
// pop-up with the icon floats over the spot.
class ProductHintSpotHandler : public HintSpotHandler {
public:
    ProductOrderController* productOrderController = nullptr;

    void Construct() override;
    // The carrier on the same object, found on first use and kept.
    ProductsCarrier* productsCarrier();
    OrvikCore::Game::PopUpView* popUp() const { return _popUp.Get(); }
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;
    void ValidateInternal(bool animate) override;

private:
    void HidePopUp();

    Eng::Ref<ProductHintSpot> _spot;
    Eng::AssetRef _icon;
    Eng::Ref<OrvikCore::Game::PopUpView> _popUp;
    Eng::Ref<ProductsCarrier> _productsCarrier;
};

}  // namespace OrvikSDK::Modules::IdleArcade
