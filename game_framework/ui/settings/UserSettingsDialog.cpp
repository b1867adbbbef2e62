/*
 * Fills the settings dialog once, in Init: the switches are wired to the hub, the version text is
 * set, and each optional button is either switched on with a click listener or switched off
 * without one. The switches' fields and injections are passed on to the shared `_switches` struct,
 * so its Inject has to run before Init wires them to their saved values.
 */
#include "game_framework/ui/settings/UserSettingsDialog.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/appversion/AppVersion.h"
#include "game_framework/ui/windows/UIWindowFactory.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(UserSettingsDialog);

void UserSettingsDialog::Fields(Eng::FieldVisitor& v) {
    UIDialogWindow::Fields(v);
    _switches.Fields(v);
    v.Field("_btnPrivacyPolicy", _btnPrivacyPolicy);
    v.Field("_btnDataSettings", _btnDataSettings);
    v.Field("_txtAppVersion", _txtAppVersion);
}

void UserSettingsDialog::Inject(Eng::Di::Injector& in) {
    UIDialogWindow::Inject(in);
    _switches.Inject(in);
    in(windowFactory)(privacyPolicyCommand)(dataSettingsCommand);
}

void UserSettingsDialog::Init() {
    UIDialogWindow::Init();
    // The base hides on a close click only with a close button and _hideOnCloseClick.
    if (!(_hideOnCloseClick && _btnClose)) onCloseClick.On([this] { Hide(); });
    _switches.Wire(*hub, buttonUiClickSfxPlayer.get());
    if (_txtAppVersion) _txtAppVersion->text = AppVersion::version();
    if (Eng::Button* privacy = _btnPrivacyPolicy.Get()) {
        privacy->sceneObject()->SetActive(static_cast<bool>(privacyPolicyCommand));
        if (privacyPolicyCommand) {
            // Added only when the command is bound, which is why the handler calls it without a
            // check.
            privacy->onClick.AddListener([this] {
                privacyPolicyCommand->OpenPrivacy();
                PlayClickSound();
            });
        }
    }
    if (Eng::Button* data = _btnDataSettings.Get()) {
        // Asked once, at Init: a later change in availability does not show or hide the button.
        // With no command bound the second test is skipped.
        const bool available = dataSettingsCommand && dataSettingsCommand->IsDataSettingsAvailable();
        data->sceneObject()->SetActive(available);
        if (available) {
            data->onClick.AddListener([this] {
                dataSettingsCommand->OpenDataSettings();
                PlayClickSound();
            });
        }
    }
}

}  // namespace OrvikCore::Game
