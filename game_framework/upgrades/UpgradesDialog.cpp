/*
 * Builds the rows of the upgrades window and keeps them current with the player's money. For each
 * config CreateUpgradeViews gets the model, picks a template, instantiates it under the container
 * and initialises the row; a money subscription then refreshes the listed rows. Injection has to
 * come first, as the controller and the money model are both used there.
 */
#include "game_framework/upgrades/UpgradesDialog.h"

#include "engine/core/Debug.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/upgrades/UpgradesController.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(UpgradesDialog);

void UpgradesDialog::Fields(Eng::FieldVisitor& v) {
    UIDialogWindow::Fields(v);
    v.Field("_upgradesContainer", _upgradesContainer);
    v.Field("_viewBlueprint", _viewBlueprint);
}

void UpgradesDialog::Inject(Eng::Di::Injector& in) {
    UIDialogWindow::Inject(in);
    in(upgradesController)(playerSoftCurrencyCollectModel)(adsRvRunner)(rvAnalytics);
}

void UpgradesDialog::CreateUpgradeViews(const UpgradesGroupDataConfig& upgradesGroup) {
    _propertyViews.clear();
    for (const auto& config : upgradesGroup.propertyConfigs) {
        // Null for an empty group entry; config is dereferenced only past this check.
        UpgradePropertyModel* model = upgradesController->GetModel(config);
        if (!model) continue;
        // A config with ownView set does not fall back to the shared template: without its own
        // blueprint the upgrade gets no row.
        const Eng::Ref<UpgradePropertyView>& blueprint = config->ownView ? config->viewBlueprint : _viewBlueprint;
        if (!blueprint) {
            Eng::Debug::LogError("No row template for the upgrade " + config->id + ".");
            continue;
        }
        UpgradePropertyView* row = Eng::Instantiate(blueprint, _upgradesContainer.Get());
        if (!row) continue;
        row->Init(this, model);
        _propertyViews.emplace_back(row);
    }
    // No handle is kept, so the subscription has to end itself once the dialog is gone.
    const Eng::Ref<UpgradesDialog> self(this);
    playerSoftCurrencyCollectModel->onChange
        .On([this](std::uint32_t) {
            for (const auto& row : _propertyViews)
                if (row) row->Validate(true);
        })
        ->OffWhen([self] { return !self || self->isDestroyed(); }, false);
}

}  // namespace OrvikCore::Game
