#pragma once

#include <memory>
#include <vector>

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "game_framework/ads/AdsHooks.h"
#include "game_framework/ads/IAdsRVRunner.h"
#include "game_framework/ui/windows/UIDialogWindow.h"
#include "game_framework/upgrades/UpgradePropertyView.h"
#include "game_framework/upgrades/UpgradesGroupDataConfig.h"

namespace OrvikCore::Game {

class PlayerSoftCurrencyCollectModel;
class UpgradesController;

// The upgrades window: one row per upgrade of a group, bought with money or a rewarded video.
// Every change of the player's money refreshes every row.
class UpgradesDialog : public UIDialogWindow {
public:
    UpgradesController* upgradesController = nullptr;
    PlayerSoftCurrencyCollectModel* playerSoftCurrencyCollectModel = nullptr;
    Eng::Di::Optional<IAdsRVRunner> adsRvRunner;
    Eng::Di::Optional<IRvAnalytics> rvAnalytics;

    // In group order.
    const std::vector<Eng::Ref<UpgradePropertyView>>& propertyViews() const { return _propertyViews; }

    void CreateUpgradeViews(const UpgradesGroupDataConfig& upgradesGroup);

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    Eng::Ref<Eng::Transform> _upgradesContainer;
    Eng::Ref<UpgradePropertyView> _viewBlueprint;
    std::vector<Eng::Ref<UpgradePropertyView>> _propertyViews;
};

}  // namespace OrvikCore::Game
