#pragma once

#include "signals_toolkit/haptic/IHapticService.h"

namespace TestSupport {

// A haptic service that counts the selection ticks it is asked for and plays nothing.
class CountingHaptics : public OrvikCore::Game::IHapticService {
public:
    int selections = 0;
    bool enabled() const override { return true; }
    void enabled(bool) override {}
    bool playing() const override { return false; }
    void Selection() override { ++selections; }
    void Success() override {}
    void Warning() override {}
    void Failure() override {}
    void LightImpact() override {}
    void MediumImpact() override {}
    void HeavyImpact() override {}
    void RigidImpact() override {}
    void SoftImpact() override {}
};

}  // namespace TestSupport
