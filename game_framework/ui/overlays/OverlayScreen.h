#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "game_framework/ui/windows/UIWindow.h"

#include <string>

namespace OrvikCore::Game {

// A short-lived full-screen cover made from a template: it fades in and out in real time (also
// while the game is paused) and destroys itself once hidden. Every Show and Hide runs.
class OverlayScreen : public UIWindow {
public:
    using UIWindow::Hide;
    using UIWindow::Show;

    // Its own canvas group, looked up on first read (or once the cached one is gone).
    Eng::CanvasGroup* group();

    void Init() override;
    void Show(float delay) override;
    void Hide(float delay) override;

    static constexpr float kShowDuration = 0.25f;
    static constexpr float kHideDuration = 0.15f;

protected:
    OverlayScreen() = default;

private:
    Eng::Ref<Eng::CanvasGroup> _groupCached;
};

// A cover that shows how far something has come (0 to 1).
class ProgressOverlayScreen : public OverlayScreen {
public:
    virtual void SetProgress(float value) = 0;
};

class LabelProgressOverlayScreen : public ProgressOverlayScreen {
public:
    virtual void SetLabel(const std::string& value) = 0;
};

}  // namespace OrvikCore::Game
