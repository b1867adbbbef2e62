#pragma once

#include <array>
#include <vector>

#include "engine/di/Kernel.h"
#include "engine/scene/Ref.h"
#include "game_framework/controllers/ControllerInternal.h"

namespace Eng {
class Collider;
}

namespace OrvikCore::Game {

class SoftCurrencyMagnetUser;
class SoftCurrencyView;

// Every physics step, moves the pieces each active magnet user has caught toward it. Catching
// asks the physics world at most once per 0.1 s in all (one cooldown shared by every user,
// drained once per active user), into a buffer of 50 colliders; moving allocates nothing.
class SoftCurrencyMagnetController : public ControllerInternal<>, public Eng::Di::IFixedTickable {
public:
    struct MagnetUserPair {
        Eng::Ref<SoftCurrencyMagnetUser> user;
        std::vector<Eng::Ref<SoftCurrencyView>> caughtObjects;
    };
    static constexpr int kOverlapBufferSize = 50;
    static constexpr float kOverlapCooldown = 0.1f;

    // Users are not checked for duplicates; a destroyed one is dropped at the next step.
    void Add(SoftCurrencyMagnetUser* user);
    void FixedTick() override;

    const std::vector<MagnetUserPair>& pairs() const { return _pairs; }

private:
    void Catch(MagnetUserPair& pair, const Eng::Vector3& at);

    std::array<Eng::Collider*, kOverlapBufferSize> _overlapResult{};
    float _overlapCooldown = 0;
    std::vector<MagnetUserPair> _pairs;
};

}  // namespace OrvikCore::Game
