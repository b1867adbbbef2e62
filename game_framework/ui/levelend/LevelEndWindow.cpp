#include "game_framework/ui/levelend/LevelEndWindow.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game_framework/settings/GameCoreSettings.h"

namespace OrvikCore::Game {

void LevelEndWindow::Init() {
    GlassUIWindow::Init();
    sceneObject()->SetActive(false);
}

void LevelEndWindow::OnPointerClick(Eng::PointerEventData& eventData) {
    if (!allowOnClick || eventData.button != Eng::InputButton::Left) return;
    if (!_group || _group->alpha < 1.0f) return;
    DispatchClick();
}

bool LevelEndWindow::IsVideoOfferAvailable(IAdsRVRunner* runner, const IBonusLevelState* bonusLevels) {
    return runner && runner->IsAvailable() && bonusLevels && !bonusLevels->IsCurrLevelBonus();
}

void LevelEndWindow::DispatchClick() {
    if (_clicked) return;
    _clicked = true;
    onClick.Dispatch();
}

void LevelEndWindow::RunVideo(IAdsRVRunner* runner, const std::string& placement, std::function<void()> onEarn) {
    if (!runner) return;
    RVResultModel* result = runner->TryRun(placement);
    if (!result) return;
    const Eng::Ref<LevelEndWindow> self(this);
    result->onClose.Once([self, result, onEarn = std::move(onEarn)] {
        if (self && result->isEarn && onEarn) onEarn();
    });
}

void LevelEndWindow::AllowClickAfterNoThanksDelay() {
    const Eng::Ref<LevelEndWindow> self(this);
    Eng::Tweens::DelayedCall(GameCoreSettings::def().ads.delayForNoThanksButtonAppear.value(), [self] {
        if (self) self->allowOnClick = true;
    }).SetLink(sceneObject());
}

}  // namespace OrvikCore::Game
