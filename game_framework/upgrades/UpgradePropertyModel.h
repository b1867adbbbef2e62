#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game_framework/models/CoreModel.h"
#include "game_framework/saves/UpgradePropertySaveData.h"
#include "game_framework/upgrades/UpgradePropertyDataConfig.h"

namespace Eng {
class ISaveStore;
}

namespace OrvikCore::Game {

// One upgradable property: its data asset's curves with the level and milestone saved under the
// upgrade's id (written at every change). A purchase is paid by the caller before TryUpgrade.
class UpgradePropertyModel final : public CoreModel {
public:
    // Change codes: a purchase, a new level (just before its purchase's code), the lock.
    static constexpr std::uint32_t Upgrade = 1;
    static constexpr std::uint32_t LevelUp = 2;
    static constexpr std::uint32_t Locked = 3;

    UpgradePropertyModel(std::shared_ptr<Eng::ISaveStore> store,
                         std::shared_ptr<const UpgradePropertyDataConfig> dataConfig);

    const UpgradePropertyDataConfig& dataConfig() const { return *_dataConfig; }
    const std::string& id() const { return _dataConfig->id; }
    int level();
    int maxLevel() const { return _dataConfig->maxLevel; }
    int milestone();
    // Purchases that finish the current level; -1 without a milestone curve.
    int maxMilestone() const { return _maxMilestone; }
    // The price of the next purchase.
    double price() const { return _price; }
    bool locked() const { return _locked; }

    double value();
    // The value truncated toward zero.
    int valueInt();
    // 0 at level 1.
    double prevValue();
    double prevValueDelta();
    // The value one level up, or the value itself at the maximum level.
    double nextValue();
    double nextValueDelta();
    // The value curve's unit when it provides one.
    std::optional<std::string> valueMeasuringUnit() const;
    bool isMaxLevel();
    bool hasMilestone() const { return _dataConfig->milestoneConfig.has_value(); }
    bool isMaxMilestone();

    const GameBalancePropertyConfig& priceConfig() const { return _dataConfig->priceConfig; }
    const GameBalancePropertyConfig& valueConfig() const { return _dataConfig->valueConfig; }
    const std::optional<GameBalancePropertyConfig>& milestoneConfig() const { return _dataConfig->milestoneConfig; }

    // Derives the milestone count and the price from the saved level.
    void Validate();
    // False, with an error logged, at the maximum level; it does not look at money.
    bool TryUpgrade();
    void SetLocked(bool value);

private:
    UpgradePropertyInternalSaveData& record();

    std::shared_ptr<const UpgradePropertyDataConfig> _dataConfig;
    UpgradePropertySaveData _saveData;
    bool _locked = false;
    int _maxMilestone = -1;
    double _price = 0;
};

}  // namespace OrvikCore::Game
