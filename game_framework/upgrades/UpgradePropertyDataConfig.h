#pragma once

#include <optional>
#include <string>

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Ref.h"
#include "game_framework/balance/GameBalancePropertyConfig.h"
#include "game_framework/settings/DataConfig.h"

namespace OrvikCore::Game {

class UpgradePropertyView;

// Designer data of one upgrade: its id (also its save key), how its row looks, and its curves:
// the price of the next level, the value by level and, when the asset holds one, the number of
// purchases within a level. At run time only `ownView` of the switches is read.
class UpgradePropertyDataConfig : public DataConfig {
public:
    std::string id;
    bool enableAppearance = true;
    // The row is `viewBlueprint` instead of the dialog's row template.
    bool ownView = false;
    Eng::Ref<UpgradePropertyView> viewBlueprint;
    std::string caption;
    std::string description;
    // A sprite key.
    std::string icon;
    // 0 or less: no maximum.
    int maxLevel = -1;
    bool enablePrice = true;
    GameBalancePropertyConfig priceConfig;
    GameBalancePropertyConfig valueConfig;
    bool enableMilestone = false;
    // Present only when the asset holds it.
    std::optional<GameBalancePropertyConfig> milestoneConfig;

    bool IsOwnView() const { return ownView; }
    bool IsEnableAppearance() const { return enableAppearance; }
    bool IsEnablePrice() const { return enablePrice; }
    bool IsEnableMilestone() const { return enableMilestone; }

    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game

namespace Eng {

// An optional curve is there once a visitor has entered it: a loader enters only what the asset
// holds, every other visitor enters it always.
template <>
struct FieldTraits<std::optional<OrvikCore::Game::GameBalancePropertyConfig>> {
    static void Visit(FieldVisitor& v, std::string_view name,
                      std::optional<OrvikCore::Game::GameBalancePropertyConfig>& value);
};

}  // namespace Eng
