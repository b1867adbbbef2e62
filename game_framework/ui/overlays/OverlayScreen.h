#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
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

// A disc filled as far as the progress.
class DiscTimerOverlayScreen : public ProgressOverlayScreen {
public:
    void SetProgress(float value) override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    Eng::Ref<Eng::Image> _disc;
};

// The disc and the progress in whole percent ("{0}%", halves to the even neighbour).
class DiscTextTimerOverlayScreen : public DiscTimerOverlayScreen {
public:
    void SetProgress(float value) override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Text> _txtPercent;
};

class DiscLabelTimerOverlayScreen : public LabelProgressOverlayScreen {
public:
    void SetProgress(float value) override;
    void SetLabel(const std::string& value) override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Image> _disc;
    Eng::Ref<Eng::Text> _txtLabel;
};

// A cover without progress, with a label.
class InfiniteOverlayScreen : public OverlayScreen {
public:
    void SetLabel(const std::string& value);
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Text> _txtLabel;
};

// The cover around a timed interstitial advertisement.
class InterstitialOverlayScreen : public OverlayScreen {
public:
    void ShowContent(bool value);
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::SceneObject> _content;
};

}  // namespace OrvikCore::Game
