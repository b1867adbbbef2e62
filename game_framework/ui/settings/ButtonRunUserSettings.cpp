/*
 * Hooks the button's click in Construct; the handler asks the window factory for the dialog and
 * shows it from the creation callback.
 */
#include "game_framework/ui/settings/ButtonRunUserSettings.h"

#include "engine/data/TypeRegistry.h"
#include "game_framework/signals/OCStr.h"
#include "game_framework/ui/settings/UserSettingsDialog.h"
#include "game_framework/ui/windows/UIWindowFactory.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(ButtonRunUserSettings);

void ButtonRunUserSettings::Inject(Eng::Di::Injector& in) {
    SingleButtonView::Inject(in);
    in(windowFactory)(buttonUiClickSfxPlayer);
}

void ButtonRunUserSettings::Construct() {
    SingleButtonView::Construct();
    onClick.On([this] {
        windowFactory->Create<UserSettingsDialog>(
            OCStr::UserSettings, [](UserSettingsDialog* dialog) { dialog->Show(); }, false);
        // The click sound is optional: with no player bound, the dialog still opens, just
        // silently.
        if (buttonUiClickSfxPlayer) buttonUiClickSfxPlayer->Play();
    });
}

}  // namespace OrvikCore::Game
