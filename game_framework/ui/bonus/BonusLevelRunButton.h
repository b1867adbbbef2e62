#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game_framework/views/CoreView.h"

namespace OrvikCore::Game {

// The HUD entry to a bonus level that was offered and not yet played. Hidden until the bonus
// levels controller grows it in.
class BonusLevelRunButton : public CoreView {
public:
    static constexpr float kShakePause = 0.5f;
    static constexpr float kShakeOffset = 5.0f;
    static constexpr float kShakeStepDuration = 0.1f;
    static constexpr float kShakeSteps = 10.0f;

    Eng::Button* button() const { return _button.Get(); }
    Eng::Image* icon() const { return _icon.Get(); }

    // The icon wobbles about its z angle, then rests, without end.
    void Shake();

    void Awake() override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Button> _button;
    Eng::Ref<Eng::Image> _icon;
};

}  // namespace OrvikCore::Game
