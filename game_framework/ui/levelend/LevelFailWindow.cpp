#include "game_framework/ui/levelend/LevelFailWindow.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/levels/Level.h"
#include "game_framework/settings/GameCoreSettings.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(LevelFailWindow);

void LevelFailWindow::Fields(Eng::FieldVisitor& v) {
    LevelEndWindow::Fields(v);
    v.Field("_hintRounded", _hintRounded);
    v.Field("_rvOfferPanel", _rvOfferPanel);
}

void LevelFailWindow::Inject(Eng::Di::Injector& in) {
    LevelEndWindow::Inject(in);
    in(rvRunner)(level)(levelFailUISfxPlay)(bonusLevelsModel);
}

bool LevelFailWindow::IsOfferAvailable() {
    return IsVideoOfferAvailable(rvRunner, bonusLevelsModel);
}

void LevelFailWindow::Init() {
    LevelEndWindow::Init();
    if (Eng::Transform* hint = _hintRounded.Get()) {
        hint->sceneObject()->SetActive(false);
        hint->SetLocalScale(Eng::Vector3::zero);
    }
    allowOnClick = false;
    RVOfferPanel* panel = _rvOfferPanel.Get();
    if (!panel) return;
    panel->Init(true);
    // Every button is wired whatever the offer now: availability is tested again at the show,
    // and which buttons appear then decides what the player can do.
    panel->onContinueClick.On([this] { level->Restart(); });
    panel->onNoThanksClick.On([this] { DispatchClick(); });
    panel->onRvClick.On(
        [this] { RunVideo(rvRunner, GameCoreSettings::def().ads.placementNames.rvLevelFail, [this] { level->Skip(); }); });
}

void LevelFailWindow::PlayShowSFX() {
    if (levelFailUISfxPlay) levelFailUISfxPlay->Play();
}

void LevelFailWindow::ShowContent(Eng::Sequence&) {
    RVOfferPanel* panel = _rvOfferPanel.Get();
    if (!panel) return;
    if (IsOfferAvailable()) {
        AllowClickAfterNoThanksDelay();
        panel->AppearOfferAnimation();
    } else {
        panel->AppearContinueAnimation();
    }
}

}  // namespace OrvikCore::Game
