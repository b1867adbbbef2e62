#pragma once

#include "engine/di/Inject.h"
#include "game_framework/api/IButtonUiClickSfxPlayer.h"
#include "game_framework/views/ui/SingleButtonView.h"

namespace OrvikCore::Game {

class UIWindowFactory;

// The settings button: every click opens a new settings dialog (window id "UserSettings").
class ButtonRunUserSettings : public SingleButtonView {
public:
    UIWindowFactory* windowFactory = nullptr;
    Eng::Di::Optional<IButtonUiClickSfxPlayer> buttonUiClickSfxPlayer;

    void Construct() override;

protected:
    void Inject(Eng::Di::Injector& in) override;
};

}  // namespace OrvikCore::Game
