#pragma once

#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "idle_arcade/controllers/minigames/ProductMiniGameController.h"
#include "signals_toolkit/input/CastEventCatcher.h"

namespace OrvikSDK::Modules::IdleArcade {

// A product mini game driven by taps: every release on the screen casts into the scene, and the
// hits, nearest first, are offered to OnCast until one is taken.
template <class TView>
class ProductTapMiniGameController : public ProductMiniGameController<TView> {
    using Base = ProductMiniGameController<TView>;

public:
    static constexpr float kRayLength = 20;

    OrvikCore::Tools::CastEventCatcher* castEventCatcher = nullptr;

    ~ProductTapMiniGameController() override { this->End(_onCastUp); }

    // The game's tap mini games call it each time they start playing; the subscription of the
    // call before ends, so a tap counts once however often the mini game was entered.
    void EnableCast() {
        this->End(_onCastUp);
        _onCastUp = castEventCatcher->OnUp(
            kRayLength, OrvikCore::Tools::CastEventCatcher::CastAllCallback(
                            [this](const std::vector<Eng::RaycastHit>& hits, int count) { OnCastAll(hits, count); }));
    }

protected:
    void Inject(Eng::Di::Injector& in) override {
        Base::Inject(in);
        in(castEventCatcher);
    }

    virtual bool IsCastEnabled() { return true; }
    // Whether the hit was used.
    virtual bool OnCast(const Eng::RaycastHit& hit) {
        (void)hit;
        return false;
    }

    typename Base::CallbackHandle _onCastUp;

private:
    void OnCastAll(const std::vector<Eng::RaycastHit>& hits, int count) {
        if (!IsCastEnabled()) return;
        for (int i = 0; i < count; ++i)
            if (OnCast(hits[static_cast<std::size_t>(i)])) return;
    }
};

}  // namespace OrvikSDK::Modules::IdleArcade
