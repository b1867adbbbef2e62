#pragma once

#include "engine/scene/Ref.h"
#include "game_framework/views/ui/CoreUIView.h"

namespace Eng {
class Slider;
}

namespace OrvikSDK::Modules::IdleArcade {

// The HUD bar of a hold-to-speed-up mini game: how far the current assembly has come. It pops in
// and out; its tweens are identified by the slider.
class FastForwardMiniGameProgressSlider : public OrvikCore::Game::CoreUIView {
public:
    static constexpr float kDuration = 0.5f;

    // 0 to 1; 0 without a slider.
    float value() const;
    void value(float v);

    // Starts hidden: inactive at scale 0.
    void Construct() override;
    void Show() override;
    void Hide() override;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void OnDestroy() override;

    Eng::Ref<Eng::Slider> _slider;
    float _originScale = 1;
};

}  // namespace OrvikSDK::Modules::IdleArcade
