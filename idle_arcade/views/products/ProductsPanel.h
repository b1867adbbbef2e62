#pragma once

#include <map>
#include <string>

#include "engine/scene/Ref.h"
#include "game_framework/views/ui/CoreUIView.h"

namespace OrvikSDK::Modules::IdleArcade {

class ProductDataConfig;
class ProductPanelItem;

// The HUD panel of product amounts: one row per kind, made from an inactive row template.
class ProductsPanel : public OrvikCore::Game::CoreUIView {
public:
    void Construct() override;

    // "Already have id " + id when the kind has its row.
    void Create(const ProductDataConfig& config);
    // These log "Has not item with id " + id when the kind has no row.
    void SetAmount(const std::string& id, int amount, int max);
    void PulseAnimation(const std::string& id);
    void PulseAnimationLooped(const std::string& id);
    void StopPulseAnimation(const std::string& id);

    ProductPanelItem* Item(const std::string& id) const;

    void Fields(Eng::FieldVisitor& v) override;

private:
    ProductPanelItem* Row(const std::string& id) const;

    Eng::Ref<ProductPanelItem> _sample;
    std::map<std::string, Eng::Ref<ProductPanelItem>> _items;
};

}  // namespace OrvikSDK::Modules::IdleArcade
