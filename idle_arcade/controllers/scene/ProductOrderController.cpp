/*
 * Creates orders, ties each to a pop-up showing its product's icon, and keeps the open ones in
 * _orders. An order placed from a list goes through the single-product overload, so both kinds are
 * registered alike. The caller shares ownership of the order and passes it back to RemoveOrder to
 * close it.
 */
#include "idle_arcade/controllers/scene/ProductOrderController.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/math/Random.h"
#include "game_framework/popups/PopUpsController.h"
#include "game_framework/ui/follow/WorldSpaceToCanvasSpace.h"
#include "idle_arcade/controllers/scene/ProductsController.h"
#include "idle_arcade/models/ProductOrderModel.h"
#include "idle_arcade/views/popups/OrderPopUp.h"

namespace OrvikSDK::Modules::IdleArcade {

void ProductOrderController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(popUpsController)(productsController);
}

std::shared_ptr<ProductOrderModel> ProductOrderController::PlaceOrder(
    const std::vector<std::shared_ptr<ProductDataConfig>>& possibleProducts, Eng::Transform* popUpPoint) {
    if (possibleProducts.empty()) return nullptr;
    // The size is passed as the upper end and the result is used as an index, so that end must be
    // exclusive: three products give 0, 1 or 2.
    const int index = Eng::Random::Range(0, static_cast<int>(possibleProducts.size()));
    return PlaceOrder(possibleProducts[index], popUpPoint);
}

std::shared_ptr<ProductOrderModel> ProductOrderController::PlaceOrder(const std::shared_ptr<ProductDataConfig>& dataConfig,
                                                                      Eng::Transform* popUpPoint) {
    auto order = std::make_shared<ProductOrderModel>();
    order->dataConfig = dataConfig;
    // A null config gives an empty icon, and a missing template a null pop-up; the order is still
    // registered and returned.
    order->popUp = SpawnOrderPopUp(dataConfig ? dataConfig->icon : Eng::AssetRef(), popUpPoint);
    _orders.push_back(order);
    return order;
}

void ProductOrderController::RemoveOrder(const std::shared_ptr<ProductOrderModel>& order) {
    if (!order) return;
    // Matches by pointer, so an equal but separate order stays; one that isn't in the list changes
    // nothing here.
    std::erase(_orders, order);
    // The pop-up is looked up through its reference, since an order may have none.
    if (OrderPopUp* popUp = order->popUp.Get()) popUpsController->Despawn(popUp);
}

OrderPopUp* ProductOrderController::SpawnOrderPopUp(const Eng::AssetRef& icon, Eng::Transform* popUpPoint) {
    OrderPopUp* popUp = popUpsController->SpawnForWorld<OrderPopUp>();
    if (!popUp) return nullptr;
    if (auto* follower = popUp->worldSpace()) follower->followWorldObject(popUpPoint);
    popUp->SetIcon(icon.key());
    popUp->AppearAnimation();
    return popUp;
}

// For pop-ups spawned without an order: _orders isn't touched, so an order's own pop-up should go
// through RemoveOrder.
void ProductOrderController::DespawnOrderPopUp(OrvikCore::Game::PopUpView* popUpView) {
    if (popUpView) popUpsController->Despawn(popUpView);
}

}  // namespace OrvikSDK::Modules::IdleArcade
