/*
 * Hands objects that already exist in the scene to the container, so that services can take them
 * by injection. Fields exposes the references to the data visitor, and InstallBindings turns the
 * ones that are set into bindings.
 */
#include "game_content/installers/GameSceneObjectsInstaller.h"

#include "engine/data/TypeRegistry.h"

namespace GameCore::GameScene {

ENG_REGISTER_TYPE(GameSceneObjectsInstaller);

void GameSceneObjectsInstaller::Fields(Eng::FieldVisitor& v) {
    v.Field("_eventCatcher", _eventCatcher);
    v.Field("_levelStartWindow", _levelStartWindow);
    v.Field("_joystickView", _joystickView);
    v.Field("_buttonUiClickSfxPlayer", _buttonUiClickSfxPlayer);
}

void GameSceneObjectsInstaller::InstallBindings() {
    Eng::Di::Container& c = Container();
    // The scene must supply this one: GameSceneStateHandler dereferences the catcher in Construct.
    c.Bind<OrvikCore::Tools::EventCatcher>().FromInstance(_eventCatcher.Get());
    if (OrvikCore::Game::LevelStartWindow* window = _levelStartWindow.Get()) {
        c.Bind<OrvikCore::Game::LevelStartWindow>().FromInstance(window);
        // Both bindings give the same window; GameSceneStateHandler asks for it by the interface.
        c.Bind<OrvikCore::Game::ILevelStartWindow>().FromInstance(static_cast<OrvikCore::Game::ILevelStartWindow*>(window));
    }
    using OrvikCore::Game::JoystickView;
    if (JoystickView* joystick = _joystickView.Get())
        c.Bind<JoystickView, Eng::Di::InterfacesOf<JoystickView>>().FromInstance(joystick);
    // Bound by the interface alone, so services can't inject the concrete player from here.
    if (OrvikCore::Game::ButtonUiClickSfxPlayer* clicks = _buttonUiClickSfxPlayer.Get())
        c.Bind<OrvikCore::Game::IButtonUiClickSfxPlayer>().FromInstance(
            static_cast<OrvikCore::Game::IButtonUiClickSfxPlayer*>(clicks));
}

}  // namespace GameCore::GameScene
