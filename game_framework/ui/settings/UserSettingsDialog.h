#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game_framework/api/IDataSettingsCommand.h"
#include "game_framework/api/IPrivacyPolicyCommand.h"
#include "game_framework/ui/settings/UserSettingsSwitches.h"
#include "game_framework/ui/windows/UIDialogWindow.h"

namespace OrvikCore::Game {

class UIWindowFactory;

// The settings dialog (window id "UserSettings"): the music, sounds and haptic switches, the
// application version, and the privacy-policy and data-settings buttons when their commands are
// bound. A close click hides it once.
class UserSettingsDialog : public UIDialogWindow {
public:
    UIWindowFactory* windowFactory = nullptr;
    Eng::Di::Optional<IPrivacyPolicyCommand> privacyPolicyCommand;
    Eng::Di::Optional<IDataSettingsCommand> dataSettingsCommand;

    SwitchButton* switchButtonMusic() const { return _switches.music.Get(); }
    SwitchButton* switchButtonSounds() const { return _switches.sounds.Get(); }
    SwitchButton* switchButtonHaptic() const { return _switches.haptic.Get(); }

    void Init() override;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    UserSettingsSwitches _switches;
    Eng::Ref<Eng::Button> _btnPrivacyPolicy;
    Eng::Ref<Eng::Button> _btnDataSettings;
    Eng::Ref<Eng::Text> _txtAppVersion;
};

}  // namespace OrvikCore::Game
