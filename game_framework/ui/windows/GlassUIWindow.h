#pragma once

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game_framework/ui/animations/ConsistentScaleAppearanceAnimation.h"
#include "game_framework/ui/windows/UIWindow.h"

namespace OrvikCore::Game {

// The full-screen window of the level-end and revive screens: the whole content fades in, then
// its children appear one after another, then the subclass's own content starts. `shown` guards
// Show and Hide; the sequences are identified by the window, and it is destroyed once hidden.
class GlassUIWindow : public UIWindow {
public:
    using UIWindow::Hide;
    using UIWindow::Show;

    static constexpr float kFadeDuration = 0.5f;

    void Init() override;
    void Show(float delay) override;
    void Hide(float delay) override;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    GlassUIWindow() = default;
    // Once faded in: the show sound.
    virtual void PlayShowSFX() {}
    // Starts the subclass's content from a step of the running show sequence: it starts
    // animations of its own rather than appending to `seq`.
    virtual void ShowContent(Eng::Sequence& seq) = 0;
    void OnDestroy() override;

    Eng::Ref<Eng::CanvasGroup> _group;
    Eng::Ref<ConsistentScaleAppearanceAnimation> _consistentScaleAppearanceAnimation;
    // Kept for templates: the appearance has no reverse, so hiding looks the same either way.
    bool _doReverseAtHide = false;
};

}  // namespace OrvikCore::Game
