#pragma once

#include <memory>
#include <vector>

#include "engine/data/AssetRef.h"
#include "game_framework/controllers/ControllerInternal.h"

namespace Eng {
class Transform;
}

namespace OrvikCore::Game {
class PopUpView;
class PopUpsController;
}  // namespace OrvikCore::Game

namespace OrvikSDK::Modules::IdleArcade {

class OrderPopUp;
class ProductDataConfig;
class ProductOrderModel;
class ProductsController;

// Orders of products, each shown by an icon pop-up over its point until it is removed.
class ProductOrderController : public OrvikCore::Game::ControllerInternal<> {
public:
    OrvikCore::Game::PopUpsController* popUpsController = nullptr;
    ProductsController* productsController = nullptr;

    // An order of one kind drawn from the list; none for an empty list.
    std::shared_ptr<ProductOrderModel> PlaceOrder(const std::vector<std::shared_ptr<ProductDataConfig>>& possibleProducts,
                                                  Eng::Transform* popUpPoint);
    std::shared_ptr<ProductOrderModel> PlaceOrder(const std::shared_ptr<ProductDataConfig>& dataConfig,
                                                  Eng::Transform* popUpPoint);
    // Its pop-up goes back to the pool at once.
    void RemoveOrder(const std::shared_ptr<ProductOrderModel>& order);
    // An order pop-up with the icon, following the point, appearing; none without a template.
    OrderPopUp* SpawnOrderPopUp(const Eng::AssetRef& icon, Eng::Transform* popUpPoint);
    void DespawnOrderPopUp(OrvikCore::Game::PopUpView* popUpView);

    // The open orders, in placing order.
    const std::vector<std::shared_ptr<ProductOrderModel>>& orders() const { return _orders; }

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    std::vector<std::shared_ptr<ProductOrderModel>> _orders;
};

}  // namespace OrvikSDK::Modules::IdleArcade
