#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/scene/Ref.h"
#include "game_framework/ui/overlays/TransitionOverlay.h"
#include "game_framework/views/CoreView.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

#include <array>

namespace OrvikCore::Game {

class Level;

// Owns the transition overlay for the whole run: made opaque with the project context, hidden
// when each level is ready, and forwarding the overlay's four signals to the hub of the level
// that runs.
class TransitionOverlayManager : public CoreView {
public:
    TransitionOverlay* overlay() const { return _overlay.Get(); }
    void SetOverlay(TransitionOverlay* overlay) { _overlay = overlay; }
    Eng::Transform* belowContainer() const { return _belowContainer.Get(); }
    Eng::Transform* aboveContainer() const { return _aboveContainer.Get(); }

    void Awake() override;
    void Construct() override;
    void OnDestroy() override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    void OnLevelRun(Level* level);
    void EndForwarding();

    Eng::Ref<Eng::Transform> _belowContainer;
    Eng::Ref<Eng::Transform> _container;
    Eng::Ref<Eng::Transform> _aboveContainer;
    Eng::Ref<TransitionOverlay> _overlay;
    OrvikSignals::CallbackHandle _levelRunHandle;
    std::array<OrvikSignals::CallbackHandle, 4> _forwarding;
};

}  // namespace OrvikCore::Game
