/*
 * Drags money pieces toward magnet users in two phases: an overlap query that refreshes a user's
 * caught list from time to time, and a move that runs for active users on each physics step. Users
 * arrive through Add and are held by Ref, so a destroyed one reads as null and is erased. Catch
 * leaves its result in the user's pair, which is why pieces keep moving while the cooldown runs.
 */
#include "game_framework/softcurrency/SoftCurrencyMagnetController.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "game_framework/softcurrency/SoftCurrencyMagnetUser.h"
#include "game_framework/softcurrency/SoftCurrencyView.h"

namespace OrvikCore::Game {

void SoftCurrencyMagnetController::Add(SoftCurrencyMagnetUser* user) {
    MagnetUserPair& pair = _pairs.emplace_back();
    pair.user = user;
    pair.caughtObjects.reserve(kOverlapBufferSize);
}

void SoftCurrencyMagnetController::Catch(MagnetUserPair& pair, const Eng::Vector3& at) {
    const SoftCurrencyMagnetUser& user = *pair.user.Get();
    const int hits =
        Eng::Physics::OverlapSphereNonAlloc(at, user.radius, _overlapResult, user.layerMask, user.queryTriggerInteraction);
    pair.caughtObjects.clear();
    for (int i = 0; i < hits; ++i) {
        SoftCurrencyView* piece = _overlapResult[static_cast<std::size_t>(i)]->GetComponentInParent<SoftCurrencyView>();
        if (!piece) continue;
        const auto& caught = pair.caughtObjects;
        // A piece with several colliders in the sphere would otherwise be listed, and moved, once
        // per collider.
        if (std::find(caught.begin(), caught.end(), piece) == caught.end()) pair.caughtObjects.emplace_back(piece);
    }
}

void SoftCurrencyMagnetController::FixedTick() {
    const float dt = Eng::Time::fixedDeltaTime();
    // Backwards, so erasing entry i shifts just the entries already visited.
    for (std::size_t i = _pairs.size(); i-- > 0;) {
        MagnetUserPair& pair = _pairs[i];
        const SoftCurrencyMagnetUser* user = pair.user.Get();
        if (!user) {
            // Destroyed while the scene runs: never touched again.
            _pairs.erase(_pairs.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!user->active) continue;
        const Eng::Vector3 p = user->transform()->position();
        _overlapCooldown -= dt;
        if (_overlapCooldown <= 0) {
            _overlapCooldown = kOverlapCooldown;
            Catch(pair, p);
        }
        // Caught pieces keep coming until the next catch, also once they have been picked.
        const float step = dt * user->force;
        for (const Eng::Ref<SoftCurrencyView>& ref : pair.caughtObjects) {
            SoftCurrencyView* piece = ref.Get();
            if (!piece) continue;
            Eng::Transform* t = piece->transform();
            const Eng::Vector3 from = t->position();
            const Eng::Vector3 toward = p - from;
            const float distance = toward.magnitude();
            // With dt 0.02 and force 5 the step is 0.1: a piece 0.4 away covers a quarter of the
            // gap, one 0.05 away lands on p. For a force of 0 or more, the first branch also keeps
            // a distance of 0 out of the division.
            t->SetPosition(distance <= step ? p : from + toward * (step / distance));
        }
    }
}

}  // namespace OrvikCore::Game
