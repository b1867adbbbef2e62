#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "idle_arcade/configs/ProductDataConfig.h"
#include "idle_arcade/views/minigames/MiniGameView.h"

namespace Eng {
class SceneObject;
}

namespace OrvikSDK::Modules::IdleArcade {

class InteractMiniGame;

// A mini game that makes one limited product kind; its label shows when the kind is full.
class ProductMiniGameView : public MiniGameView {
public:
    const std::shared_ptr<ProductDataConfig>& dataConfig() const { return _dataConfig; }
    // The world-space "max" label.
    Eng::SceneObject* txtMax() const { return _txtMax.Get(); }
    // The item on the same object, found on first use and kept.
    InteractMiniGame* interactItem();

    void Fields(Eng::FieldVisitor& v) override;

protected:
    ProductMiniGameView() = default;

    std::shared_ptr<ProductDataConfig> _dataConfig;
    Eng::Ref<Eng::SceneObject> _txtMax;

private:
    Eng::Ref<InteractMiniGame> _interactItem;
};

}  // namespace OrvikSDK::Modules::IdleArcade
