#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "game_framework/softcurrency/SoftCurrencyView.h"

namespace OrvikCore::Game {

class VfxStack;

// Throws money out of a point with physics: `amount` split into at most about
// `scatter.maxCount` pieces of nearly equal capacity (GameCoreSettings.softCurrency.scatter).
class SoftCurrencyScatterController : public ControllerInternal<> {
public:
    SoftCurrencyView::Pool* pool3D = nullptr;
    // Effects are skipped in a scene without an effect stack.
    Eng::Di::Optional<VfxStack> vfxStack;

    // The capacities add up to `amount` exactly. A pool template without a rigid body stops it
    // with an error; the pieces spawned so far stay.
    void Scatter(const Eng::Vector3& point, int amount, const std::function<void(SoftCurrencyView*)>& onSpawned = {});

protected:
    void Inject(Eng::Di::Injector& in) override;
};

}  // namespace OrvikCore::Game
