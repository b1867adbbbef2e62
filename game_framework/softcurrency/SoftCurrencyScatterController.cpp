/*
 * Turns one amount into a burst of pooled pieces. Scatter derives a typical share per piece from
 * the settings, then spawns in a loop, drawing each capacity around that share until the sum
 * reaches the amount. A piece is made dynamic, filled, placed and pushed before the callback sees
 * it. An amount of 0 or less spawns no piece, though the effect can still play.
 */
#include "game_framework/softcurrency/SoftCurrencyScatterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game_framework/controllers/scene/VfxStack.h"
#include "game_framework/settings/GameCoreSettings.h"

namespace OrvikCore::Game {

void SoftCurrencyScatterController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(pool3D)(vfxStack);
}

void SoftCurrencyScatterController::Scatter(const Eng::Vector3& point, int amount,
                                            const std::function<void(SoftCurrencyView*)>& onSpawned) {
    const SoftCurrencySettings::Scatter& settings = GameCoreSettings::def().softCurrency.scatter;
    if (!settings.vfx.empty() && vfxStack) vfxStack->Spawn(settings.vfx, point);
    // With no piece count the share is infinite: every piece then carries 1.
    const float share = std::ceil(static_cast<float>(amount) / static_cast<float>(settings.maxCount));
    const int perPiece = std::isfinite(share) ? static_cast<int>(share) : 0;
    // For 100 over a count of 10 the share is 10 and delta 5, so the draw below is Range(5, 16).
    // For 7 over 10 the share is 1 and delta 0, and seven pieces carry 1 each. From a share of 2
    // up, the lower bound is at least 1, so the loop keeps advancing.
    const int delta = perPiece > 1 ? static_cast<int>(std::ceil(static_cast<float>(perPiece) * 0.5f)) : 0;
    int sum = 0;
    while (sum < amount) {
        int b = delta == 0 ? 1 : Eng::Random::Range(perPiece - delta, perPiece + delta + 1);
        // The last piece takes what is left: at a sum of 95 out of 100, a draw of 12 becomes 5.
        b = std::min(b, amount - sum);
        SoftCurrencyView* piece = pool3D->Spawn();
        piece->SetDynamic();
        piece->pickable = true;
        Eng::Rigidbody* body = piece->rigidbody();
        if (!body) {
            Eng::Debug::LogError(
                "To use scatter soft currency 3d object should have rigidbody component with useGravity enabled.");
            return;
        }
        piece->SetCapacity(b);
        const float x = Eng::Random::Range(-settings.radius, settings.radius);
        const float z = Eng::Random::Range(-settings.radius, settings.radius);
        piece->transform()->SetPosition(point + Eng::Vector3(x, 0, z));
        Eng::Vector3 push = Eng::Vector3::Scale(Eng::Random::insideUnitSphere(), settings.force);
        // Turns a downward push into an equally strong upward one.
        if (settings.forceAbsY) push.y = std::abs(push.y);
        body->AddForce(push, Eng::ForceMode::VelocityChange);
        body->AddTorque(Eng::Random::insideUnitSphere() * settings.torque, Eng::ForceMode::VelocityChange);
        if (onSpawned) onSpawned(piece);
        sum += b;
    }
}

}  // namespace OrvikCore::Game
