#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/di/Context.h"
#include "engine/scene/Ref.h"
#include "game_framework/ui/ButtonUiClickSfxPlayer.h"
#include "game_framework/ui/windows/LevelStartWindow.h"
#include "game_framework/views/ui/JoystickView.h"
#include "signals_toolkit/input/EventCatcher.h"

namespace GameCore::GameScene {

// Scene configuration: the gameplay scene's objects that its services take by injection, the
// full-screen touch surface, the start window, the on-screen joystick and the buttons' click sound.
class GameSceneObjectsInstaller : public Eng::Di::MonoInstaller {
public:
    void InstallBindings() override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<OrvikCore::Tools::EventCatcher> _eventCatcher;
    Eng::Ref<OrvikCore::Game::LevelStartWindow> _levelStartWindow;
    Eng::Ref<OrvikCore::Game::JoystickView> _joystickView;
    Eng::Ref<OrvikCore::Game::ButtonUiClickSfxPlayer> _buttonUiClickSfxPlayer;
};

}  // namespace GameCore::GameScene
