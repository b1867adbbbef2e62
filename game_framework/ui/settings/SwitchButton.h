#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game_framework/signals/TheSignalSwitchButton.h"

namespace OrvikCore::Game {

// A two-state picture button: a click flips `on`, shows the state's picture and announces it.
class SwitchButton : public Eng::Behaviour {
public:
    Eng::Ref<Eng::Image> image;
    std::string spriteStateOn;
    std::string spriteStateOff;
    bool on = true;
    // After a click has changed the state.
    TheSignalSwitchButton onChange;

    // Its own button, looked up on first read.
    Eng::Button* button();

    void Switch();
    // Shows the picture of the state held.
    void Validate();
    // Show a state's picture, leaving `on` as it is.
    void On();
    void Off();

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    Eng::Ref<Eng::Button> _buttonCached;
};

}  // namespace OrvikCore::Game
