/*
 * Drives a fail window with a single panel that offers to skip the level for a video. Init
 * prepares and wires the panel whether or not a video is ready, and ShowContent then picks the
 * offer or the plain continue animation.
 */
#include "game_framework/ui/levelend/LevelFailWindow.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/levels/Level.h"
#include "game_framework/settings/GameCoreSettings.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(LevelFailWindow);

void LevelFailWindow::Fields(Eng::FieldVisitor& v) {
    LevelFailWindowBase::Fields(v);
    v.Field("_hintRounded", _hintRounded);
    v.Field("_rvOfferPanel", _rvOfferPanel);
}

const std::string& LevelFailWindow::rvPlacement() const { return GameCoreSettings::def().ads.placementNames.rvLevelFail; }

void LevelFailWindow::OnRvEarn() { level->Skip(); }

void LevelFailWindow::Init() {
    LevelFailWindowBase::Init();
    if (Eng::Transform* hint = _hintRounded.Get()) {
        hint->sceneObject()->SetActive(false);
        hint->SetLocalScale(Eng::Vector3::zero);
    }
    RVOfferPanel* panel = _rvOfferPanel.Get();
    if (!panel) return;
    panel->Init(true);
    WireOfferPanel(*panel);
}

void LevelFailWindow::ShowContent(Eng::Sequence&) {
    RVOfferPanel* panel = _rvOfferPanel.Get();
    if (!panel) return;
    // Tested at the show, not in Init, because a video may become ready or be lost in between.
    // Without an offer the tap stays off, as the base Init left it.
    if (IsOfferAvailable()) {
        AllowClickAfterNoThanksDelay();
        panel->AppearOfferAnimation();
    } else {
        panel->AppearContinueAnimation();
    }
}

}  // namespace OrvikCore::Game
