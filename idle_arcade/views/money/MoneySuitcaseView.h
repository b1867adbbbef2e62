#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game_framework/levels/LevelItem.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace Eng {
class ParticleSystem;
}

namespace OrvikSDK::Modules::IdleArcade {

// The money suitcase in the world: hidden (closed, at scale 0) until its controller shows it; it
// then spins in and opens its lid. Walking up to it raises onInteract.
class MoneySuitcaseView : public OrvikCore::Game::LevelItem {
public:
    static constexpr float kSpinY = 1440;  // four turns
    static constexpr float kShowScaleDuration = 0.5f;
    static constexpr float kShowSpinDuration = 1;
    static constexpr float kOpenAt = 0.7f;
    static constexpr float kOpenDuration = 0.75f;
    static constexpr float kEffectAt = 0.8f;
    static constexpr float kCloseDuration = 0.5f;
    static constexpr float kEffectStopAt = 0.2f;
    static constexpr float kShrinkAt = 0.4f;
    static constexpr float kShrinkDuration = 0.5f;

    OrvikSignals::TheSignal<> onInteract;
    bool isActive = false;

    // Nothing while shown; otherwise activates the object and plays the appearance.
    void Show();
    // Nothing while hidden; otherwise closes and shrinks to nothing, its object staying active.
    void Hide();

    Eng::Transform* top() const { return _top.Get(); }
    const Eng::Vector3& closedAngles() const { return _closedAngles; }
    const Eng::Vector3& openAngles() const { return _openAngles; }
    Eng::ParticleSystem* vfx() const { return _vfx.Get(); }

    // Hidden from the start: scale 0, lid closed, object and effect off.
    void Construct() override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Transform> _top;
    Eng::Vector3 _closedAngles;
    Eng::Vector3 _openAngles;
    Eng::Ref<Eng::ParticleSystem> _vfx;
};

}  // namespace OrvikSDK::Modules::IdleArcade
