/*
 * Keeps one row per product kind in a map keyed by the config's id. Create clones the template and
 * stores the clone; the amount and pulse calls then look their row up through Row and forward to
 * it. A kind therefore needs its Create before the other calls have an effect.
 */
#include "idle_arcade/views/products/ProductsPanel.h"

#include "engine/core/Debug.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "idle_arcade/configs/ProductDataConfig.h"
#include "idle_arcade/views/products/ProductPanelItem.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(ProductsPanel);

void ProductsPanel::Fields(Eng::FieldVisitor& v) {
    CoreUIView::Fields(v);
    v.Field("_sample", _sample);
}

void ProductsPanel::Construct() {
    CoreUIView::Construct();
    if (ProductPanelItem* sample = _sample.Get()) sample->sceneObject()->SetActive(false);
}

void ProductsPanel::Create(const ProductDataConfig& config) {
    // A second Create for the same id keeps the existing row and its icon.
    if (_items.contains(config.id)) {
        Eng::Debug::LogError("Already have id " + config.id);
        return;
    }
    ProductPanelItem* sample = _sample.Get();
    // Without a template no row is stored, so later calls for this id log the missing row.
    if (!sample) return;
    ProductPanelItem* item = Eng::Instantiate(sample, sample->transform()->parent());
    // Construct switched the template off, so the clone has to be switched on itself.
    item->sceneObject()->SetActive(true);
    item->SetIcon(config.icon);
    _items[config.id] = item;
    // The rows' layout group places the new row.
    if (auto* rect = dynamic_cast<Eng::RectTransform*>(sample->transform()->parent()))
        Eng::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

ProductPanelItem* ProductsPanel::Item(const std::string& id) const {
    const auto it = _items.find(id);
    return it == _items.end() ? nullptr : it->second.Get();
}

// Same lookup as Item, which stays silent, but a miss is logged here.
ProductPanelItem* ProductsPanel::Row(const std::string& id) const {
    ProductPanelItem* item = Item(id);
    if (!item) Eng::Debug::LogError("Has not item with id " + id);
    return item;
}

void ProductsPanel::SetAmount(const std::string& id, int amount, int max) {
    if (ProductPanelItem* item = Row(id)) item->SetAmount(amount, max);
}

void ProductsPanel::PulseAnimation(const std::string& id) {
    if (ProductPanelItem* item = Row(id)) item->PulseAnimation();
}

void ProductsPanel::PulseAnimationLooped(const std::string& id) {
    if (ProductPanelItem* item = Row(id)) item->PulseAnimationLooped();
}

void ProductsPanel::StopPulseAnimation(const std::string& id) {
    if (ProductPanelItem* item = Row(id)) item->StopPulseAnimation();
}

}  // namespace OrvikSDK::Modules::IdleArcade
