/*
 * Turns the level's win and fail signals into a window whose click moves play on. Construct takes
 * the show delays from the settings and subscribes to both signals. Each handler picks a window
 * id, a delay and a follow-up action and passes them to the shared CreateWindow.
 */
#include "game_framework/controllers/scene/LevelEndWindowController.h"

#include "engine/di/Container.h"
#include "engine/scene/Ref.h"
#include "game_framework/levels/Level.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/ui/levelend/LevelEndWindow.h"
#include "game_framework/ui/windows/UIWindowFactory.h"

namespace OrvikCore::Game {

void LevelEndWindowController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(factory)(bonusLevelsModel);
}

void LevelEndWindowController::Construct() {
    ControllerInternal::Construct();
    const UIWindowsSettings& windows = GameCoreSettings::def().uiWindows;
    // The settings overwrite the members' defaults here, so a different delay has to be set after
    // Construct.
    winWindowShowDelay = windows.winWindowShowDelay;
    failWindowShowDelay = windows.failWindowShowDelay;
    hub->Get<OCSgnl::LevelSignals::Win>()->On([this](Level* raised) { OnLevelWin(raised); });
    hub->Get<OCSgnl::LevelSignals::Fail>()->On([this](Level* raised) { OnLevelFail(raised); });
}

// The level the controller reaches when the event comes, not the one that raised it.
void LevelEndWindowController::OnLevelWin(Level*) {
    // The click may come long after the event; if the level has been destroyed by then, the
    // reference tests false and the click does nothing.
    const Eng::Ref<Level> current(level());
    CreateWindow(winWindowId, winWindowShowDelay, [current] {
        if (current) current->Next();
    });
}

void LevelEndWindowController::OnLevelFail(Level*) {
    const Eng::Ref<Level> current(level());
    CreateWindow(failWindowId, failWindowShowDelay, [current] {
        if (current) current->Restart();
    });
}

void LevelEndWindowController::CreateWindow(const std::string& id, float showDelay, std::function<void()> onClickCallback) {
    factory->Create<LevelEndWindow>(
        id,
        [showDelay, onClickCallback = std::move(onClickCallback)](LevelEndWindow* window) {
            // An empty callback is allowed: it is not attached, since calling an empty
            // std::function would throw.
            if (onClickCallback) window->onClick.On(onClickCallback);
            window->Show(showDelay);
        },
        false);
}

}  // namespace OrvikCore::Game
