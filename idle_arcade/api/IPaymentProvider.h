#pragma once

namespace OrvikSDK::Modules::IdleArcade {

// What a served visitor pays, by a modifier the station chooses (its level, its kind).
class IPaymentProvider {
public:
    virtual ~IPaymentProvider() = default;
    virtual int GetPayment(int modificator) = 0;
};

}  // namespace OrvikSDK::Modules::IdleArcade
