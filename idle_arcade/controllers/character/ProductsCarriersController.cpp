#include "idle_arcade/controllers/character/ProductsCarriersController.h"

#include "engine/di/Container.h"
#include "idle_arcade/views/carrying/ProductsCarrier.h"

namespace OrvikSDK::Modules::IdleArcade {

void ProductsCarriersController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(productCarriers);
}

int ProductsCarriersController::CountAll() const {
    int count = 0;
    for (const ProductsCarrier* carrier : productCarriers) count += static_cast<int>(carrier->products().size());
    return count;
}

}  // namespace OrvikSDK::Modules::IdleArcade
