/*
 * Declares a blackout whose timing can be set through its fields and which owns the four signals
 * that TransitionOverlay asks for.
 */
#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "game_framework/ui/overlays/TransitionOverlay.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// A canvas group faded in and out in game time; opaque and blocking input from Initialize on.
class SimpleBlackoutTO : public TransitionOverlay {
public:
    // Each delay runs before its fade. With these defaults showComplete follows the call to Show
    // after 0.1 + 0.5 = 0.6 seconds, and hideComplete follows Hide after the same time.
    float showDuration = 0.5f;
    float hideDuration = 0.5f;
    float showDelay = 0.1f;
    float hideDelay = 0.1f;
    Eng::Ease showEase = Eng::Ease::OutQuad;
    Eng::Ease hideEase = Eng::Ease::OutQuad;

    // These hand out the members themselves, so the references are valid only while this overlay
    // exists.
    OrvikSignals::TheSignal<>& showStart() override { return _showStart; }
    OrvikSignals::TheSignal<>& showComplete() override { return _showComplete; }
    OrvikSignals::TheSignal<>& hideStart() override { return _hideStart; }
    OrvikSignals::TheSignal<>& hideComplete() override { return _hideComplete; }
    void Initialize() override;
    void Show() override;
    void Hide() override;

    Eng::CanvasGroup* overlayGroup() const { return _overlay.Get(); }
    void Fields(Eng::FieldVisitor& v) override;

private:
    // Filled through Fields; no lookup on the object stands in for it when it is unset.
    Eng::Ref<Eng::CanvasGroup> _overlay;
    OrvikSignals::TheSignal<> _showStart;
    OrvikSignals::TheSignal<> _showComplete;
    OrvikSignals::TheSignal<> _hideStart;
    OrvikSignals::TheSignal<> _hideComplete;
};

}  // namespace OrvikCore::Game
