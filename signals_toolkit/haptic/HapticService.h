#pragma once

#include "engine/di/Interfaces.h"
#include "engine/services/Haptics.h"
#include "signals_toolkit/haptic/IHapticService.h"

namespace OrvikCore::Tools::Haptic {

// The haptic service over the platform's haptics: no fallback to a plain vibration, no
// game-controller rumble.
class HapticService : public Game::IHapticService {
public:
    using Interfaces = Eng::Di::Interfaces<Game::IHapticService>;

    HapticService() = default;
    HapticService(const HapticService&) = delete;
    HapticService& operator=(const HapticService&) = delete;
    ~HapticService() override;

    // Listens for the platform's pattern-stopped notification.
    void Construct(Eng::IHaptics* haptics);

    bool enabled() const override { return _enabled; }
    // Takes effect for the next request; what plays goes on.
    void enabled(bool value) override { _enabled = value; }
    // From the first accepted request until the platform reports a stopped pattern.
    bool playing() const override { return _playing; }

    void Selection() override { Play(Eng::HapticType::Selection); }
    void Success() override { Play(Eng::HapticType::Success); }
    void Warning() override { Play(Eng::HapticType::Warning); }
    void Failure() override { Play(Eng::HapticType::Failure); }
    void LightImpact() override { Play(Eng::HapticType::LightImpact); }
    void MediumImpact() override { Play(Eng::HapticType::MediumImpact); }
    void HeavyImpact() override { Play(Eng::HapticType::HeavyImpact); }
    void RigidImpact() override { Play(Eng::HapticType::RigidImpact); }
    void SoftImpact() override { Play(Eng::HapticType::SoftImpact); }

private:
    void Play(Eng::HapticType type);

    Eng::IHaptics* _haptics = nullptr;
    int _stoppedSubscription = 0;
    bool _enabled = true;
    bool _playing = false;
};

}  // namespace OrvikCore::Tools::Haptic
