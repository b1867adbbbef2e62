#include "idle_arcade/views/popups/PopUpExtensions.h"

#include "engine/scene/SceneObject.h"
#include "game_framework/popups/PopUpView.h"
#include "idle_arcade/settings/IdleArcadeSettings.h"

namespace OrvikSDK::Modules::IdleArcade {

Eng::Sequence PopUpExtensions::AppearAnimation(OrvikCore::Game::PopUpView* popUp, Eng::Sequence seq) {
    const IdleArcadeSettings& settings = IdleArcadeSettings::def();
    return popUp->AppearAnimation(settings.popUpAppearDuration, settings.popUpAppearEase, seq);
}

Eng::Sequence PopUpExtensions::DisappearAnimation(OrvikCore::Game::PopUpView* popUp, Eng::Sequence seq) {
    const IdleArcadeSettings& settings = IdleArcadeSettings::def();
    const bool given = seq.IsActive();
    seq = popUp->DisappearAnimation(settings.popUpDisappearDuration, settings.popUpDisappearEase, seq);
    // The framework leaves a sequence of its own without an id; an appear that follows must end it.
    if (!given) seq.SetId(popUp).SetLink(popUp->sceneObject());
    return seq;
}

}  // namespace OrvikSDK::Modules::IdleArcade
