#pragma once

#include "engine/scene/Ref.h"
#include "game_framework/api/IJoystickAgent.h"
#include "game_framework/views/ui/CoreUIView.h"

namespace Eng {
class RectTransform;
}

namespace OrvikCore::Game {

// The floating joystick on screen: shown while the joystick is in use, placed where the finger
// went down (on an overlay canvas world positions are screen pixels), its knob deflected by the
// direction times the joystick's radius.
class JoystickView : public CoreUIView, public IJoystickScreenAgent {
public:
    using Interfaces = Eng::Di::Interfaces<IJoystickAgent, IJoystickScreenAgent>;

    void UpdateJoystickPosition(Eng::Vector2 position) override;
    void UpdateJoystickDirection(Eng::Vector2 direction) override;
    void JoystickStartUsing() override { Show(); }
    void JoystickStopUsing() override { Hide(); }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    // The knob.
    Eng::Ref<Eng::RectTransform> _pointer;
};

}  // namespace OrvikCore::Game
