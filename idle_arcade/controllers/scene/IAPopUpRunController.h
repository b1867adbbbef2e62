#pragma once

#include <functional>
#include <string>

#include "engine/tween/Tween.h"
#include "game_framework/controllers/ControllerInternal.h"

namespace Eng {
class Transform;
}

namespace OrvikCore::Game {
class PopUpView;
class PopUpsController;
}  // namespace OrvikCore::Game

namespace OrvikSDK::Modules::IdleArcade {

// Timed fills and emoji over points of the world.
class IAPopUpRunController : public OrvikCore::Game::ControllerInternal<> {
public:
    OrvikCore::Game::PopUpsController* popUpsController = nullptr;

    // A fill over `popUpPoint` that runs for `time` seconds and dies with the level. When it ends
    // the pop-up shrinks back into its pool and `onComplete` runs at once; when it is killed
    // neither happens. Returns the fill, or nothing without a pop-up template.
    Eng::Tween Processing(float time, Eng::Transform* popUpPoint, std::function<void()> onComplete);
    // The emoji of `id` over `popUpPoint`, sized width x height; the caller despawns it.
    OrvikCore::Game::PopUpView* Emoji(const std::string& id, Eng::Transform* popUpPoint, float width, float height);

protected:
    void Inject(Eng::Di::Injector& in) override;
};

}  // namespace OrvikSDK::Modules::IdleArcade
