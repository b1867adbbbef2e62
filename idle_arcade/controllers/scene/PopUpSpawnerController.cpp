/*
 * Turns a "Max" signal or a direct call into a text pop-up that flies up from a world position.
 * Both notices end in FlyUp and differ in template id, world offset and the time limit, which
 * applies to "Max" alone.
 */
#include "idle_arcade/controllers/scene/PopUpSpawnerController.h"

#include "engine/time/Time.h"
#include "game_framework/popups/PopUpViews.h"
#include "game_framework/popups/PopUpsController.h"
#include "idle_arcade/settings/IdleArcadeSettings.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/signals/IAStr.h"

namespace OrvikSDK::Modules::IdleArcade {

namespace {
// How far a notice rises on the screen.
constexpr float kFlyUp = 100;
}  // namespace

void PopUpSpawnerController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(popUpsController);
}

PopUpSpawnerController::~PopUpSpawnerController() {
    // The callback captures this, so it is taken off the signal before the controller goes.
    if (_max && _max->IsAddedToSignal()) _max->Off();
}

void PopUpSpawnerController::Construct() {
    ControllerInternal::Construct();
    _max = hub->Get<IASgnl::Misc::Max>()->On([this](const Eng::Vector3& position) { SpawnMax(position); });
}

void PopUpSpawnerController::SpawnMax(const Eng::Vector3& position) {
    const float now = Eng::Time::time();
    // A refused call doesn't move the stored time, so steady calls can't hold the notice back:
    // with an interval of 1, calls at 5.0, 5.6 and 6.1 show the first and third.
    if (now - _lastTimeNoSpaceRan < IdleArcadeSettings::def().popUpMinRepeatInterval) return;
    _lastTimeNoSpaceRan = now;
    FlyUp(IAStr::Max, position, Eng::Vector3::up);
}

void PopUpSpawnerController::SpawnNoMoney(const Eng::Vector3& position) {
    FlyUp(IAStr::NoMoney, position, Eng::Vector3::up * 2.0f);
}

void PopUpSpawnerController::FlyUp(const char* id, const Eng::Vector3& position, const Eng::Vector3& worldOffset) {
    if (auto* popUp = popUpsController->SpawnForWorld<OrvikCore::Game::TextPopUpView>(id))
        popUp->FlyUpAnimation(kFlyUp, position, worldOffset);
}

}  // namespace OrvikSDK::Modules::IdleArcade
