/*
 * Finds a model by its config's id with a linear search and makes it on a miss; a null config
 * gives null.
 */
#include "game_framework/upgrades/UpgradesController.h"

namespace OrvikCore::Game {

UpgradePropertyModel* UpgradesController::GetModel(const std::shared_ptr<const UpgradePropertyDataConfig>& dataConfig) {
    if (!dataConfig) return nullptr;
    for (const auto& model : _models)
        if (model->id() == dataConfig->id) return model.get();
    _models.push_back(std::make_unique<UpgradePropertyModel>(_store, dataConfig));
    // Each model is held by its own unique_ptr, so this pointer stays valid when the vector grows.
    return _models.back().get();
}

}  // namespace OrvikCore::Game
