#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "game_framework/api/IButtonUiClickSfxPlayer.h"
#include "game_framework/ui/windows/UIWindow.h"

namespace OrvikCore::Game {

class Level;
class State;

// The in-play menu with a restart button: it fades in when the game enters "Play" and out in
// "End". It announces none of the window signals and keeps no `shown`.
class GameplayMenuWindow : public UIWindow {
public:
    using UIWindow::Hide;
    using UIWindow::Show;

    static constexpr float kFadeDuration = 0.5f;

    Level* level = nullptr;
    Eng::Di::Optional<IButtonUiClickSfxPlayer> buttonUiClickSfxPlayer;

    void Init() override;
    void Show(float delay) override;
    void Hide(float delay) override;
    void OnStateSwitch(State* state);

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    Eng::Ref<Eng::Button> _btnRestart;
    Eng::Ref<Eng::CanvasGroup> _group;
};

}  // namespace OrvikCore::Game
