/*
 * Gives windows their signals, their starting state and the opening part of their animations.
 * Construct takes the signals from the hub, sets `shown` and the object's activity from
 * `_activeAtStart`, and calls Init last, so a subclass finds all of that ready. Without a hub the
 * signal pointers stay null and DispatchSignal drops the announcements.
 */
#include "game_framework/ui/windows/UIWindow.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/ui/windows/WindowContainer.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(WindowContainer);

void UIWindow::Fields(Eng::FieldVisitor& v) {
    CoreUIView::Fields(v);
    v.Field("_activeAtStart", _activeAtStart);
}

void UIWindow::Construct() {
    CoreUIView::Construct();
    if (hub) {
        _created = hub->Get<OCSgnl::IUIWindowSignals::Created>();
        _showStart = hub->Get<OCSgnl::IUIWindowSignals::ShowStart>();
        _showComplete = hub->Get<OCSgnl::IUIWindowSignals::ShowComplete>();
        _hideStart = hub->Get<OCSgnl::IUIWindowSignals::HideStart>();
        _hideComplete = hub->Get<OCSgnl::IUIWindowSignals::HideComplete>();
    }
    shown = _activeAtStart;
    sceneObject()->SetActive(_activeAtStart);
    Init();
}

void UIWindow::DispatchSignal(UIWindowSignal* signal) {
    if (signal) signal->Dispatch(this);
}

Eng::Sequence UIWindow::AppearingSequence(float delay, bool identified, bool ignoreTimeScale) {
    Eng::Sequence seq = Eng::Tweens::NewSequence();
    seq.SetUpdate(ignoreTimeScale).SetLink(sceneObject());
    if (identified) seq.SetId(this);
    seq.AppendInterval(delay);
    const Eng::Ref<UIWindow> self(this);
    // Activation is a step of the sequence, so an inactive window stays inactive through the
    // delay.
    seq.AppendCallback([self] {
        if (self) self->sceneObject()->SetActive(true);
    });
    return seq;
}

}  // namespace OrvikCore::Game
