#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game_framework/api/IButtonUiClickSfxPlayer.h"
#include "game_framework/api/IPrivacyPolicyCommand.h"
#include "game_framework/ui/settings/UserSettingsSwitches.h"
#include "game_framework/ui/windows/UIWindow.h"

namespace OrvikCore::Game {

class UIWindowFactory;

// The settings panel of the start window: the same switches as the dialog on a panel that
// slides into place (anchored Y 0) and out of sight (`hidePosY`). `shown` guards Show and Hide;
// it announces none of the window signals. Scene controls show and hide it.
class UserSettingsView : public UIWindow {
public:
    using UIWindow::Hide;
    using UIWindow::Show;

    static constexpr float kShowDuration = 0.4f;
    static constexpr float kHideDuration = 0.25f;

    UIWindowFactory* windowFactory = nullptr;
    Eng::Di::Optional<IPrivacyPolicyCommand> privacyPolicyCommand;
    Eng::Di::Optional<IButtonUiClickSfxPlayer> buttonUiClickSfxPlayer;

    // The panel's anchored Y out of sight: its height plus 10.
    float hidePosY() const;
    SwitchButton* switchButtonMusic() const { return _switches.music.Get(); }
    SwitchButton* switchButtonSounds() const { return _switches.sounds.Get(); }
    SwitchButton* switchButtonHaptic() const { return _switches.haptic.Get(); }

    void Init() override;
    // The delay is not used.
    void Show(float delay) override;
    void Hide(float delay) override;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;
    void OnDestroy() override;

private:
    Eng::Ref<Eng::RectTransform> _content;
    UserSettingsSwitches _switches;
    Eng::Ref<Eng::Button> _btnInfo;
};

}  // namespace OrvikCore::Game
