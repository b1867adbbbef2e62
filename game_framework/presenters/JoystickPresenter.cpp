/*
 * Works out once, in Construct, which joystick interfaces each injected agent implements, then
 * drives the agents from three controller signals. A press places the screen agents, starts every
 * living agent and sends a first direction; a drag repeats only the direction step; a release
 * stops the agents. All these passes walk the same _agents list and skip entries that are gone.
 */
#include "game_framework/presenters/JoystickPresenter.h"

#include "game_framework/controllers/scene/JoystickController.h"

namespace OrvikCore::Game {

JoystickPresenter::~JoystickPresenter() {
    // The callbacks capture this, so they are taken off before the presenter goes away.
    for (const OrvikSignals::CallbackHandle& callback : _callbacks) callback->Off();
}

void JoystickPresenter::Inject(Eng::Di::Injector& in) {
    CoreController::Inject(in);
    in(controller)(agents);
}

void JoystickPresenter::Construct() {
    CoreController::Construct();
    _agents.clear();
    for (IJoystickAgent* agent : agents) {
        // The cast separates agents that are engine objects, whose destruction the Ref can show,
        // from plain ones. For a plain agent it gives null, isObject is false and gone() stays
        // false.
        Eng::Object* object = dynamic_cast<Eng::Object*>(agent);
        _agents.push_back({agent, dynamic_cast<IJoystickScreenAgent*>(agent), dynamic_cast<IJoystickWorldAgent*>(agent),
                           dynamic_cast<IFixedJoystickScreenAgent*>(agent), dynamic_cast<IFixedJoystickWorldAgent*>(agent),
                           object != nullptr, Eng::Ref<Eng::Object>(object)});
    }
    // Called directly and before the subscriptions, so the agents are in the stopped state before
    // a first press can reach them.
    OnUp();
    _callbacks.push_back(controller->onDown.On([this] { OnDown(); }));
    _callbacks.push_back(controller->onDrag.On([this] { UpdateDirections(); }));
    _callbacks.push_back(controller->onUp.On([this] { OnUp(); }));
}

void JoystickPresenter::OnDown() {
    const Eng::Vector2 downPosition = controller->downPosition();
    for (const Agent& a : _agents) {
        if (a.gone()) continue;
        // The position goes first, so a screen agent already has the press point when it is told
        // to start.
        if (a.screen) a.screen->UpdateJoystickPosition(downPosition);
        a.agent->JoystickStartUsing();
    }
    UpdateDirections();
}

void JoystickPresenter::OnUp() {
    for (const Agent& a : _agents)
        if (!a.gone()) a.agent->JoystickStopUsing();
}

// Each agent takes the first of its kinds that applies: screen, then world, then fixed screen.
void JoystickPresenter::UpdateDirections() {
    const Eng::Vector2 downPosition = controller->downPosition();
    const Eng::Vector2 screenDirection = controller->screenDirection();
    const Eng::Vector3 worldDirection = controller->worldDirection();
    for (const Agent& a : _agents) {
        if (a.gone()) continue;
        // An agent that is both a screen and a world agent gets the screen direction only.
        if (a.screen) {
            a.screen->UpdateJoystickDirection(screenDirection);
        } else if (a.world) {
            a.world->UpdateJoystickDirection(worldDirection);
        } else if (a.fixedScreen && a.fixedScreen->IsPointerInside(downPosition)) {
            a.fixedScreen->UpdateJoystickDirection(screenDirection);
            // Fixed world agents have no branch of their own in the chain above; they are reached
            // through a fixed screen agent with the same id. If the press went down inside the
            // area with id "left", the living fixed world agents with id "left" get the world
            // direction and those with id "right" get nothing.
            const std::string id = a.fixedScreen->id();
            for (const Agent& other : _agents)
                if (other.fixedWorld && !other.gone() && other.fixedWorld->id() == id)
                    other.fixedWorld->UpdateJoystickDirection(worldDirection);
        }
    }
}

}  // namespace OrvikCore::Game
