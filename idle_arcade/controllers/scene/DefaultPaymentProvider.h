#pragma once

#include "idle_arcade/api/IPaymentProvider.h"

namespace OrvikSDK::Modules::IdleArcade {

// The payment of the module's settings: the default payment curve at the modifier.
class DefaultPaymentProvider : public IPaymentProvider {
public:
    // 0 when the settings name no curve.
    int GetPayment(int modificator) override;
};

}  // namespace OrvikSDK::Modules::IdleArcade
