#pragma once

namespace OrvikSDK::Modules::IdleArcade {

// Whoever receives products (a visitor's model).
class IProductAcceptor {
public:
    virtual ~IProductAcceptor() = default;
};

}  // namespace OrvikSDK::Modules::IdleArcade
