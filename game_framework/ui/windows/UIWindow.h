#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/tween/Tween.h"
#include "game_framework/ui/windows/IUIWindow.h"
#include "game_framework/views/ui/CoreUIView.h"

namespace OrvikCore::Game {

// Base of every window. Injection takes the hub's five window signals, shows or hides the window
// by `_activeAtStart` and runs the kind's Init. Show(delay) and Hide(delay) announce their start
// at the call, before the delay; the complete signals follow the kind's animation.
class UIWindow : public CoreUIView, public virtual IUIWindow {
public:
    // Whether the window counts as shown; the kinds that guard Show and Hide keep it.
    bool shown = false;

    UIWindowSignal* createdSignal() const override { return _created; }
    UIWindowSignal* showStartSignal() const override { return _showStart; }
    UIWindowSignal* showCompleteSignal() const override { return _showComplete; }
    UIWindowSignal* hideStartSignal() const override { return _hideStart; }
    UIWindowSignal* hideCompleteSignal() const override { return _hideComplete; }

    void Show() override { Show(0.0f); }
    void Hide() override { Hide(0.0f); }
    void Show(float delay) override = 0;
    void Hide(float delay) override = 0;
    // The kind's own set-up, at injection.
    virtual void Init() = 0;

    void Construct() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    UIWindow() = default;
    // Dispatch with this window; nothing before injection.
    void DispatchSignal(UIWindowSignal* signal);
    // A new sequence that dies with the window: an interval of `delay`, then a step that puts the
    // window's object on screen. `identified`: the window is its id.
    Eng::Sequence AppearingSequence(float delay, bool identified, bool ignoreTimeScale = false);

    bool _activeAtStart = false;

private:
    UIWindowSignal* _created = nullptr;
    UIWindowSignal* _showStart = nullptr;
    UIWindowSignal* _showComplete = nullptr;
    UIWindowSignal* _hideStart = nullptr;
    UIWindowSignal* _hideComplete = nullptr;
};

}  // namespace OrvikCore::Game
