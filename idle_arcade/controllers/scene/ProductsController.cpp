/*
 * Passes amount changes to the model and then copies the model's amounts to the HUD panel. Add and
 * Use share that path: model first, then Refresh, which rewrites the amounts and may pulse the
 * changed product. A change made directly on the model reaches the panel only at the next refresh.
 * The storage collections are a separate list of pointers this class doesn't own.
 */
#include "idle_arcade/controllers/scene/ProductsController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/di/Container.h"
#include "idle_arcade/models/ProductsModel.h"
#include "idle_arcade/settings/ProductsSettings.h"
#include "idle_arcade/views/products/ProductsPanel.h"

namespace OrvikSDK::Modules::IdleArcade {

void ProductsController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    // Optional, so a scene without the panel still injects; the panel code is then skipped while
    // the model keeps changing.
    Eng::Di::Optional<ProductsPanel> optionalPanel;
    in(model)(optionalPanel);
    panel = optionalPanel.get();
}

ProductsSettings& ProductsController::settings() const { return ProductsSettings::def(); }

// The panel follows Add and Use only; storages' displays watch the model themselves.
void ProductsController::Construct() {
    ControllerInternal::Construct();
    if (!panel) return;
    // Each entry is created before ValidatePanelAmount sets amounts by the same ids.
    for (const auto& config : settings().dataConfigs)
        if (config) panel->Create(*config);
    ValidatePanelAmount();
}

void ProductsController::Add(const std::string& id, int amount, bool pulse) {
    model->Add(id, amount);
    Refresh(id, pulse);
}

void ProductsController::Use(const std::string& id, bool pulse) {
    model->Use(id);
    Refresh(id, pulse);
}

void ProductsController::Refresh(const std::string& id, bool pulse) {
    // Rewrites every configured product, not just id, together with the shared maximum; the pulse
    // follows, so it plays on the new number.
    ValidatePanelAmount();
    if (pulse && panel) panel->PulseAnimation(id);
}

void ProductsController::ValidatePanelAmount() {
    if (!panel) return;
    for (const auto& config : settings().dataConfigs)
        if (config) panel->SetAmount(config->id, model->GetAmount(config->id), model->maxAmount());
}

void ProductsController::AddCollection(ProductStorageCollection* collection) {
    // Compared by address; a duplicate would otherwise be listed twice.
    if (std::find(storageCollections.begin(), storageCollections.end(), collection) != storageCollections.end()) {
        Eng::Debug::LogError("ProductStorageCollection is already in list.");
        return;
    }
    storageCollections.push_back(collection);
}

void ProductsController::RemoveCollection(ProductStorageCollection* collection) {
    // A collection that isn't listed is ignored.
    std::erase(storageCollections, collection);
}

}  // namespace OrvikSDK::Modules::IdleArcade
