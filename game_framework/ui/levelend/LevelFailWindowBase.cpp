/*
 * Carries the path from an offer panel's buttons to their results. The video button goes through
 * RunVideo to the derived class's OnRvEarn, continue restarts the level directly, and no thanks
 * shares the once-only DispatchClick with the tap.
 */
#include "game_framework/ui/levelend/LevelFailWindowBase.h"

#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "game_framework/levels/Level.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/ui/rvoffer/RVOfferPanel.h"

namespace OrvikCore::Game {

void LevelFailWindowBase::Inject(Eng::Di::Injector& in) {
    LevelEndWindow::Inject(in);
    in(rvRunner)(level)(levelFailUISfxPlay)(bonusLevelsModel);
}

void LevelFailWindowBase::Init() {
    LevelEndWindow::Init();
    // Taps stay off until AllowClickAfterNoThanksDelay turns them on; a window that never calls it
    // never accepts one.
    allowOnClick = false;
}

void LevelFailWindowBase::PlayShowSFX() {
    if (levelFailUISfxPlay) levelFailUISfxPlay->Play();
}

bool LevelFailWindowBase::IsVideoOfferAvailable() const {
    // Without the bonus model the kind of level is unknown, so no offer is made.
    return rvRunner && rvRunner->IsAvailable() && bonusLevelsModel && !bonusLevelsModel->IsCurrLevelBonus();
}

void LevelFailWindowBase::WireOfferPanel(RVOfferPanel& panel) {
    panel.onContinueClick.On([this] { level->Restart(); });
    panel.onNoThanksClick.On([this] { DispatchClick(); });
    panel.onRvClick.On([this] { RunVideo(rvPlacement(), [this] { OnRvEarn(); }); });
}

void LevelFailWindowBase::RunVideo(const std::string& placement, std::function<void()> onEarn) {
    if (!rvRunner) return;
    RVResultModel* result = rvRunner->TryRun(placement);
    if (!result) return;
    const Eng::Ref<LevelFailWindowBase> self(this);
    result->onClose.Once([self, result, onEarn = std::move(onEarn)] {
        // The window may be gone when the video closes. The test of self must come first, since
        // the onEarn callbacks passed in hold a bare pointer to the window.
        if (self && result->isEarn && onEarn) onEarn();
    });
}

void LevelFailWindowBase::AllowClickAfterNoThanksDelay() {
    const Eng::Ref<LevelFailWindowBase> self(this);
    Eng::Tweens::DelayedCall(GameCoreSettings::def().ads.delayForNoThanksButtonAppear.value(), [self] {
        if (self) self->allowOnClick = true;
    }).SetLink(sceneObject());
}

}  // namespace OrvikCore::Game
