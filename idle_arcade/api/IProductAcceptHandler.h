#pragma once

#include <functional>

namespace OrvikSDK::Modules::IdleArcade {

class IProductAcceptor;
class ProductView;

// Hands products to acceptors of its own kinds (a room's visitor tuner).
class IProductAcceptHandler {
public:
    virtual ~IProductAcceptHandler() = default;
    virtual bool CanAcceptProduct(IProductAcceptor* acceptor, ProductView* product) = 0;
    // Owns the product from now on; calls onComplete when the hand-over ends.
    virtual void AcceptProduct(IProductAcceptor* acceptor, ProductView* product, std::function<void()> onComplete) = 0;
};

}  // namespace OrvikSDK::Modules::IdleArcade
