/*
 * Offers a product to the registered handlers in turn and gives the first willing one both the
 * product and the completion callback.
 */
#include "idle_arcade/controllers/scene/ProductsAcceptController.h"

#include "engine/core/Debug.h"
#include "idle_arcade/api/IProductAcceptHandler.h"
#include "idle_arcade/views/products/ProductView.h"

namespace OrvikSDK::Modules::IdleArcade {

bool ProductsAcceptController::TryAccept(IProductAcceptor* acceptor, ProductView* product,
                                         std::function<void()> onComplete) {
    for (IProductAcceptHandler* handler : productAcceptHandlers) {
        if (!handler->CanAcceptProduct(acceptor, product)) continue;
        // Moving the callback inside the loop is sound because the method returns right after, so
        // no later handler can receive the emptied function.
        handler->AcceptProduct(acceptor, product, std::move(onComplete));
        return true;
    }
    Eng::Debug::LogError("Can't find acceptor for product " + (product ? product->id() : std::string()));
    return false;
}

}  // namespace OrvikSDK::Modules::IdleArcade
