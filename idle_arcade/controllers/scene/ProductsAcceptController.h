#pragma once

#include <functional>
#include <vector>

#include "game_framework/controllers/ControllerInternal.h"

namespace OrvikSDK::Modules::IdleArcade {

class IProductAcceptHandler;
class IProductAcceptor;
class ProductView;

// Hands a product to the first handler, in registration order, that takes it. Handlers add
// themselves when they are made and stay for the scene's life.
class ProductsAcceptController : public OrvikCore::Game::ControllerInternal<> {
public:
    std::vector<IProductAcceptHandler*> productAcceptHandlers;

    // False, with "Can't find acceptor for product " + id logged, when no handler takes it; then
    // onComplete is never called.
    bool TryAccept(IProductAcceptor* acceptor, ProductView* product, std::function<void()> onComplete);
};

}  // namespace OrvikSDK::Modules::IdleArcade
