#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game_framework/api/IJoystickAgent.h"
#include "game_framework/views/ui/CoreUIView.h"

namespace Eng {
class RectTransform;
}

namespace OrvikCore::Game {

// A joystick that stays in its place on screen: it follows only the presses that go down inside
// its bounds, and its knob springs back to the centre on release.
class FixedJoystickView : public CoreUIView, public IFixedJoystickScreenAgent {
public:
    using Interfaces = Eng::Di::Interfaces<IJoystickAgent, IFixedJoystickScreenAgent>;
    static constexpr float kReturnDuration = 0.3f;

    ~FixedJoystickView() override;

    std::string id() const override { return _id; }
    bool IsPointerInside(Eng::Vector2 position) const override;
    void UpdateJoystickDirection(Eng::Vector2 direction) override;
    void JoystickStartUsing() override {}
    void JoystickStopUsing() override;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    Eng::Ref<Eng::RectTransform> _pointer;  // the knob
    Eng::Ref<Eng::RectTransform> _bounds;   // the touch area
    std::string _id;

private:
    Eng::Tween _return;
};

}  // namespace OrvikCore::Game
