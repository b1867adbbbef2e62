/*
 * Puts pop-ups over points of the world: an icon with a timed fill, or a single emoji. Both come
 * from popUpsController and are told to follow the given transform when they have a follower. The
 * fill's pop-up is returned here once its closing animation has run, while the emoji goes to the
 * caller with no such step.
 */
#include "idle_arcade/controllers/scene/IAPopUpRunController.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game_framework/levels/Level.h"
#include "game_framework/popups/PopUpViews.h"
#include "game_framework/popups/PopUpsController.h"
#include "game_framework/settings/EmojiIconsSettings.h"
#include "game_framework/ui/follow/WorldSpaceToCanvasSpace.h"
#include "idle_arcade/settings/IdleArcadeSettings.h"
#include "idle_arcade/views/popups/InteractPopUp.h"
#include "idle_arcade/views/popups/PopUpExtensions.h"

namespace OrvikSDK::Modules::IdleArcade {

using OrvikCore::Game::PopUpView;

void IAPopUpRunController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(popUpsController);
}

Eng::Tween IAPopUpRunController::Processing(float time, Eng::Transform* popUpPoint, std::function<void()> onComplete) {
    auto* popUp = popUpsController->SpawnForWorld<InteractPopUp>();
    // Without a pop-up the returned tween is empty and onComplete is dropped, so a caller that
    // waits for it would wait forever.
    if (!popUp) return {};
    popUp->SetIcon(IdleArcadeSettings::def().processingIcon.key());
    popUp->AppearAnimation();
    popUp->fillAmount(0);
    if (auto* follower = popUp->worldSpace()) follower->followWorldObject(popUpPoint);
    // The tween callbacks outlive this call, so they hold a Ref and look the pop-up up on each
    // use.
    Eng::Ref<InteractPopUp> ref(popUp);
    // Linear easing keeps the fill in step with elapsed time: with time = 4 it stands at 0.25
    // after one second.
    Eng::Tween fill = Eng::Tweens::Float(0, 1, time, [ref](float value) {
                          if (InteractPopUp* shown = ref.Get()) shown->fillAmount(value);
                      }).SetEase(Eng::Ease::Linear);
    if (auto* current = level()) fill.SetLink(current->sceneObject());
    OrvikCore::Game::PopUpsController* pool = popUpsController;
    fill.OnComplete([ref, pool, onComplete = std::move(onComplete)] {
        if (InteractPopUp* shown = ref.Get()) {
            // Despawning waits for the end of the closing animation, which would otherwise be cut
            // short.
            shown->DisappearAnimation().AppendCallback([ref, pool] {
                if (InteractPopUp* done = ref.Get()) pool->Despawn(done);
            });
        }
        if (onComplete) onComplete();
    });
    return fill;
}

PopUpView* IAPopUpRunController::Emoji(const std::string& id, Eng::Transform* popUpPoint, float width, float height) {
    auto* popUp = popUpsController->SpawnForWorld<OrvikCore::Game::ImagePopUpView>();
    if (!popUp) return nullptr;
    popUp->SetSprite(OrvikCore::Game::EmojiIconsSettings::def().Get(id).key());
    popUp->SetSize(width, height);
    PopUpExtensions::AppearAnimation(popUp);
    if (auto* follower = popUp->worldSpace()) follower->followWorldObject(popUpPoint);
    return popUp;
}

}  // namespace OrvikSDK::Modules::IdleArcade
