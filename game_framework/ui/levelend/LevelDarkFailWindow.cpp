/*
 * Picks one of two offer panels by the revive setting and runs the fail window around it. Init
 * hides both panels and the extra skip button, then shows and wires the picked panel; ShowContent
 * chooses which animation it plays. The setting is read again at each step, so panel, placement
 * and reward match only while it stays the same.
 */
#include "game_framework/ui/levelend/LevelDarkFailWindow.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game_framework/controllers/scene/ReviveController.h"
#include "game_framework/levels/Level.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCSgnl.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(LevelDarkFailWindow);

void LevelDarkFailWindow::Fields(Eng::FieldVisitor& v) {
    LevelFailWindowBase::Fields(v);
    v.Field("_skipRvOfferPanel", _skipRvOfferPanel);
    v.Field("_reviveRvOfferPanel", _reviveRvOfferPanel);
    v.Field("_btnSkipInRevivePanel", _btnSkipInRevivePanel);
}

void LevelDarkFailWindow::Inject(Eng::Di::Injector& in) {
    LevelFailWindowBase::Inject(in);
    in(buttonUiClickSfxPlayer)(reviveController);
}

bool LevelDarkFailWindow::reviveEnabled() { return GameCoreSettings::def().revive.enable.value(); }

RVOfferPanel* LevelDarkFailWindow::rvOfferPanel() const {
    return reviveEnabled() ? _reviveRvOfferPanel.Get() : _skipRvOfferPanel.Get();
}

const std::string& LevelDarkFailWindow::rvPlacement() const {
    const auto& names = GameCoreSettings::def().ads.placementNames;
    return reviveEnabled() ? names.rvRevive : names.rvLevelFail;
}

bool LevelDarkFailWindow::IsRvAvailable() const {
    // A missing revive controller counts as no refusal, whereas a missing runner or bonus model
    // already fails the first test.
    return IsVideoOfferAvailable() && (!reviveController || !reviveController->denyRevive);
}

void LevelDarkFailWindow::Init() {
    LevelFailWindowBase::Init();
    // Both panels are put away first, so the one that is not picked stays hidden.
    for (RVOfferPanel* panel : {_skipRvOfferPanel.Get(), _reviveRvOfferPanel.Get()}) {
        if (!panel) continue;
        panel->Init(true);
        panel->sceneObject()->SetActive(false);
    }
    if (Eng::Button* skip = _btnSkipInRevivePanel.Get()) {
        skip->sceneObject()->SetActive(false);
        // Zero is the start of the pop in ShowContent, which scales the button up to 1.
        skip->transform()->SetLocalScale(Eng::Vector3::zero);
    }
    RVOfferPanel* panel = rvOfferPanel();
    if (!panel) return;
    panel->sceneObject()->SetActive(true);
    WireOfferPanel(*panel);
    const GameCoreSettings& settings = GameCoreSettings::def();
    Eng::Button* skip = _btnSkipInRevivePanel.Get();
    if (skip && settings.revive.enable.value() && settings.levels.enableSkip.value()) {
        // This video has its own reward and placement. It cannot go through OnRvEarn, which
        // revives instead of skipping while revive is on.
        skip->onClick.AddListener([this] {
            if (buttonUiClickSfxPlayer) buttonUiClickSfxPlayer->Play();
            RunVideo(GameCoreSettings::def().ads.placementNames.rvLevelFail, [this] { level->Skip(); });
        });
    }
}

void LevelDarkFailWindow::ShowContent(Eng::Sequence&) {
    RVOfferPanel* panel = rvOfferPanel();
    if (!panel) return;
    // Returns before the no-thanks delay is started, so allowOnClick keeps the false set in Init
    // and a tap on the window does nothing.
    if (!IsRvAvailable()) {
        panel->AppearContinueAnimation();
        return;
    }
    AllowClickAfterNoThanksDelay();
    const bool skipping = GameCoreSettings::def().levels.enableSkip.value();
    // With revive off the picked panel is the skip offer, which makes sense only if levels may be
    // skipped; otherwise it just offers to continue.
    if (!reviveEnabled()) {
        if (skipping) panel->AppearOfferAnimation();
        else panel->AppearContinueAnimation();
        return;
    }
    Eng::Sequence seq = Eng::Tweens::NewSequence();
    Eng::Button* skip = _btnSkipInRevivePanel.Get();
    // The skip button's steps are added before the panel gets the sequence. Without the button the
    // panel receives an empty one.
    if (skipping && skip) {
        const Eng::Ref<Eng::Button> button(skip);
        seq.AppendCallback([button] {
            if (button) button->sceneObject()->SetActive(true);
        });
        // The endless pulse starts only once the pop has ended, so two tweens never drive the
        // button's scale together. The button is tested again because it may be gone by then.
        seq.Append(Eng::Tweens::Scale(skip->transform(), 1.0f, RVOfferPanel::kPopDuration).OnComplete([button] {
            if (!button) return;
            Eng::Tweens::Scale(button->transform(), RVOfferPanel::kPulseScale, RVOfferPanel::kPulseDuration)
                .SetEase(Eng::Ease::Linear)
                .SetLoops(-1, Eng::LoopType::Yoyo)
                .SetLink(button->sceneObject());
        }));
    }
    panel->AppearOfferAnimation(seq);
}

void LevelDarkFailWindow::OnRvEarn() {
    // With revive off the earned video skips the level, and the window is not hidden from here.
    if (!reviveEnabled()) {
        level->Skip();
        return;
    }
    Hide();
    hub->Get<OCSgnl::ReviveSignals::Apply>()->Dispatch();
}

}  // namespace OrvikCore::Game
