#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "game_framework/models/CoreModel.h"
#include "idle_arcade/configs/ProductDataConfig.h"
#include "idle_arcade/views/popups/OrderPopUp.h"

namespace OrvikSDK::Modules::IdleArcade {

// One open order: the kind asked for and the pop-up that shows it.
class ProductOrderModel : public OrvikCore::Game::CoreModel {
public:
    std::shared_ptr<ProductDataConfig> dataConfig;
    Eng::Ref<OrderPopUp> popUp;
};

}  // namespace OrvikSDK::Modules::IdleArcade
