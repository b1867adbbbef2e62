#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game_framework/api/IJoystickAgent.h"
#include "game_framework/controllers/CoreController.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace OrvikCore::Game {

class JoystickController;

// Routes the virtual joystick to every joystick agent of its context: stopped at start, started
// on the joystick's down, given the screen or world direction on down and every drag, stopped on
// up. A fixed joystick takes a press only when it went down inside its area, and passes its world
// direction on to the fixed world agents of its id.
class JoystickPresenter : public CoreController {
public:
    ~JoystickPresenter() override;

    JoystickController* controller = nullptr;
    std::vector<IJoystickAgent*> agents;

    void Construct() override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    // An agent with the kinds it is, found once. A view agent that has been destroyed is skipped.
    struct Agent {
        IJoystickAgent* agent;
        IJoystickScreenAgent* screen;
        IJoystickWorldAgent* world;
        IFixedJoystickScreenAgent* fixedScreen;
        IFixedJoystickWorldAgent* fixedWorld;
        bool isObject;
        Eng::Ref<Eng::Object> object;
        bool gone() const { return isObject && !object; }
    };

    void OnDown();
    void OnUp();
    void UpdateDirections();

    std::vector<Agent> _agents;
    std::vector<OrvikSignals::CallbackHandle> _callbacks;
};

}  // namespace OrvikCore::Game
