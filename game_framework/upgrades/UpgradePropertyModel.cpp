/*
 * Tracks one upgrade's progress: the level and milestone live in the save record, while the price
 * and milestone limit are cached beside it. Validate fills both caches from the saved level, and
 * TryUpgrade keeps them in step as it moves the record and dispatches the changes. Values are
 * computed from the curve at each call.
 */
#include "game_framework/upgrades/UpgradePropertyModel.h"

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"

namespace OrvikCore::Game {

// The save data is keyed by the config's id, so _dataConfig has to be declared, and thus
// initialised, before _saveData.
UpgradePropertyModel::UpgradePropertyModel(std::shared_ptr<Eng::ISaveStore> store,
                                           std::shared_ptr<const UpgradePropertyDataConfig> dataConfig)
    : _dataConfig(std::move(dataConfig)), _saveData(std::move(store), _dataConfig->id) {
    Validate();
}

UpgradePropertyInternalSaveData& UpgradePropertyModel::record() { return *_saveData.value(); }

int UpgradePropertyModel::level() { return record().level(); }

int UpgradePropertyModel::milestone() { return record().milestone(); }

double UpgradePropertyModel::value() { return valueConfig().Calculate(level()); }

int UpgradePropertyModel::valueInt() { return Eng::SaturateCast<int>(value()); }

double UpgradePropertyModel::prevValue() { return valueConfig().Calculate(level() - 1); }

double UpgradePropertyModel::prevValueDelta() { return value() - prevValue(); }

double UpgradePropertyModel::nextValue() { return valueConfig().Calculate(isMaxLevel() ? level() : level() + 1); }

double UpgradePropertyModel::nextValueDelta() { return nextValue() - value(); }

std::optional<std::string> UpgradePropertyModel::valueMeasuringUnit() const {
    if (!valueConfig().provideMeasuringUnits) return std::nullopt;
    return valueConfig().measuringUnit;
}

// A maxLevel of 0 or below means no limit.
bool UpgradePropertyModel::isMaxLevel() { return maxLevel() > 0 && level() >= maxLevel(); }

bool UpgradePropertyModel::isMaxMilestone() { return milestone() >= _maxMilestone; }

void UpgradePropertyModel::Validate() {
    if (milestoneConfig()) _maxMilestone = milestoneConfig()->CalculateToInt(level());
    _price = priceConfig().Calculate(level());
}

bool UpgradePropertyModel::TryUpgrade() {
    if (isMaxLevel()) {
        Eng::Debug::LogError("Reached max level for " + id() + ".");
        return false;
    }
    UpgradePropertyInternalSaveData& saved = record();
    bool levelUp = true;
    if (milestoneConfig()) {
        // With a limit of 2 the milestone goes 0 to 1 to 2 and the third purchase raises the
        // level; the price stays the same until then.
        if (saved.milestone() < _maxMilestone) {
            saved.milestone(saved.milestone() + 1);
            levelUp = false;
        } else {
            // The level is raised only further down, so the new limit is worked out for level + 1.
            _maxMilestone = milestoneConfig()->CalculateToInt(saved.level() + 1);
            saved.milestone(0);
        }
    }
    if (levelUp) {
        saved.level(saved.level() + 1);
        _price = priceConfig().Calculate(saved.level());
        DispatchChange(LevelUp);
    }
    DispatchChange(Upgrade);
    return true;
}

void UpgradePropertyModel::SetLocked(bool value) {
    if (value == _locked) return;
    _locked = value;
    DispatchChange(Locked);
}

}  // namespace OrvikCore::Game
