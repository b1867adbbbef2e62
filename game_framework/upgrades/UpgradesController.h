#pragma once

#include <memory>
#include <vector>

#include "game_framework/controllers/CoreController.h"
#include "game_framework/upgrades/UpgradePropertyModel.h"

namespace Eng {
class ISaveStore;
}

namespace OrvikCore::Game {

// The application's one model per upgrade id; the game's units, stations and characters read
// their values and prices from these models.
class UpgradesController : public CoreController {
public:
    explicit UpgradesController(std::shared_ptr<Eng::ISaveStore> store) : _store(std::move(store)) {}

    // The model of the config's id, made at the first request. Two assets with one id share the
    // first one's model (and curves).
    UpgradePropertyModel* GetModel(const std::shared_ptr<const UpgradePropertyDataConfig>& dataConfig);

    // In creation order.
    const std::vector<std::unique_ptr<UpgradePropertyModel>>& models() const { return _models; }

private:
    std::shared_ptr<Eng::ISaveStore> _store;
    std::vector<std::unique_ptr<UpgradePropertyModel>> _models;
};

}  // namespace OrvikCore::Game
