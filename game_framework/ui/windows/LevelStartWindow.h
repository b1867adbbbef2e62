#pragma once

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "game_framework/ui/windows/UIWindow.h"

namespace OrvikCore::Game {

class UserSettingsView;

// The start menu over the level when the scene opens. It is never shown again; the game hides it
// at the first touch, and its hide start begins play.
class LevelStartWindow : public UIWindow, public ILevelStartWindow {
public:
    using UIWindow::Hide;
    using UIWindow::Show;

    bool destroyWhenHide = true;
    float hideDuration = 0.75f;
    Eng::Ease hideEase = Eng::Ease::OutQuad;

    // The first settings view on the window or among its children, inactive ones included.
    UserSettingsView* userSettingsView();

    void Init() override;
    // A programming error: "Start Menu has to be shown already when scene starts.".
    void Show(float delay) override;
    // Once: stops catching touches at once, then fades out and is destroyed 1 s after the fade.
    void Hide(float delay) override;

    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::CanvasGroup> _group;
    Eng::Ref<UserSettingsView> _userSettingsViewCached;
};

}  // namespace OrvikCore::Game
