#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "game_framework/ui/boosters/BoosterButton.h"

namespace OrvikCore::Game {

// Opens the booster's earn dialog; plays its effect when boosters of its id are earned.
class BoosterEarnButton : public BoosterButton {
public:
    Eng::ParticleSystem* earnFx() const { return _earnFx.Get(); }

    std::function<void()> action() override;
    void OnEarn() override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::ParticleSystem> _earnFx;
};

}  // namespace OrvikCore::Game
