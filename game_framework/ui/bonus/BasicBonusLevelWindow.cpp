/*
 * Connects the offer panel and close button to the dialog's play, video and cancel signals, then
 * picks the splash for the current bonus level. Init does the wiring and leaves the panel's
 * controls hidden; ShowContent later adds the matching appearance to the given sequence. The panel
 * is looked up on each use and may be absent.
 */
#include "game_framework/ui/bonus/BasicBonusLevelWindow.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/controllers/scene/BonusLevelsController.h"
#include "game_framework/settings/GameCoreSettings.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(BasicBonusLevelWindow);

void BasicBonusLevelWindow::Fields(Eng::FieldVisitor& v) {
    BonusLevelWindow::Fields(v);
    v.Field("_imgSplash", _imgSplash);
    v.Field("_splashSprites", _splashSprites);
}

void BasicBonusLevelWindow::Inject(Eng::Di::Injector& in) {
    BonusLevelWindow::Inject(in);
    in(bonusLevelsController);
}

IRVOfferPanel* BasicBonusLevelWindow::rvOfferPanel() const {
    return sceneObject()->GetComponentInChildren<IRVOfferPanel>(true);
}

void BasicBonusLevelWindow::Init() {
    BonusLevelWindow::Init();
    onCloseClick.On([this] { onCancelClick.Dispatch(); });
    if (IRVOfferPanel* panel = rvOfferPanel()) {
        // Must come before ShowContent, whose animations bring the hidden buttons in.
        panel->Init(true);
        panel->rvClickSignal().On([this] { onRvClick.Dispatch(); });
        panel->continueClickSignal().On([this] { onPlayClick.Dispatch(); });
        panel->noThanksClickSignal().On([this] { onCancelClick.Dispatch(); });
    }
    if (Eng::Button* close = btnClose()) {
        // The controller listens once, so this and the close signal above cancel once together.
        close->onClick.AddListener([this] { onCancelClick.Dispatch(); });
        // With playThroughRV on, declining goes through the panel's no-thanks button instead.
        close->sceneObject()->SetActive(!GameCoreSettings::def().bonusLevels.playThroughRV.value());
    }
    const int index = bonusLevelsController->bonusLevelIndex();
    // An index outside the list keeps the splash already set: with 3 sprites, only 0 to 2 change
    // it. The lower bound matters because a negative index would turn huge in the cast to size_t.
    if (index >= 0 && index < static_cast<int>(_splashSprites.size()))
        if (Eng::Image* splash = _imgSplash.Get()) splash->sprite = _splashSprites[static_cast<std::size_t>(index)].key();
}

void BasicBonusLevelWindow::ShowContent(Eng::Sequence& seq) {
    IRVOfferPanel* panel = rvOfferPanel();
    if (!panel) return;
    if (GameCoreSettings::def().bonusLevels.playThroughRV.value()) panel->AppearOfferAnimation(seq);
    else panel->AppearContinueAnimation(seq);
}

}  // namespace OrvikCore::Game
