#pragma once

#include <memory>
#include <string>

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "idle_arcade/configs/ProductDataConfig.h"

namespace OrvikCore::Game {
class BoundsMB;
}

namespace OrvikSDK::Modules::IdleArcade {

// One product object. Its kind is set on the template; the game's kinds derive from it and add
// their own points. Carriers and storages lay products out by their BoundsMB.
class ProductView : public Eng::Behaviour {
public:
    const std::shared_ptr<ProductDataConfig>& dataConfig() const { return _dataConfig; }
    // Empty when the template names no kind.
    const std::string& id() const;
    // The object's own BoundsMB, found on first use and kept.
    OrvikCore::Game::BoundsMB* bounds();

    void Fields(Eng::FieldVisitor& v) override;

protected:
    ProductView() = default;

    std::shared_ptr<ProductDataConfig> _dataConfig;

private:
    Eng::Ref<OrvikCore::Game::BoundsMB> _boundsCached;
};

}  // namespace OrvikSDK::Modules::IdleArcade
