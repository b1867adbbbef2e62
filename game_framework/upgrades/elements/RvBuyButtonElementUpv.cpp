/*
 * Lets the player take an upgrade for watching a rewarded video. InitInternal wires the click and
 * reports the offer to analytics, Validate enables the button by CanBuy, and Buy starts the video
 * and leaves the upgrade to its close callback. The ad runner and the analytics both come from the
 * dialog and may be absent, so each is checked before use.
 */
#include "game_framework/upgrades/elements/RvBuyButtonElementUpv.h"

#include "engine/data/TypeRegistry.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/upgrades/UpgradePropertyModel.h"
#include "game_framework/upgrades/UpgradePropertyView.h"
#include "game_framework/upgrades/UpgradesDialog.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(RvBuyButtonElementUpv);

void RvBuyButtonElementUpv::Fields(Eng::FieldVisitor& v) {
    UpgradePropertyViewElement::Fields(v);
    v.Field("_button", _button);
}

void RvBuyButtonElementUpv::InitInternal() {
    if (_button) _button->onClick.AddListener([this] { Buy(); });
    if (IRvAnalytics* analytics = view()->dialog()->rvAnalytics.get())
        analytics->RvSuggested("Upgrade " + view()->model()->id());
}

bool RvBuyButtonElementUpv::CanBuy() const {
    IAdsRVRunner* runner = view()->dialog()->adsRvRunner.get();
    UpgradePropertyModel* model = view()->model();
    return runner && runner->IsAvailable() && !model->locked() && !model->isMaxLevel();
}

void RvBuyButtonElementUpv::Buy() {
    IAdsRVRunner* runner = view()->dialog()->adsRvRunner.get();
    if (!runner) return;
    RVResultModel* result = runner->TryRun(GameCoreSettings::def().ads.placementNames.rvUpgrades);
    if (!result) return;
    // The model outlives the dialog, which may be gone when the video closes.
    UpgradePropertyModel* model = view()->model();
    // Captures the result and the model but not this, so the callback touches neither the element
    // nor its view.
    result->onClose.On([result, model] {
        // A video closed without its reward leaves the model as it was.
        if (result->isEarn) model->TryUpgrade();
    });
}

void RvBuyButtonElementUpv::Validate(bool) {
    if (_button) _button->SetInteractable(CanBuy());
}

}  // namespace OrvikCore::Game
