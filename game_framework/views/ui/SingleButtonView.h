#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "game_framework/views/ui/CoreUIView.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// A one-button control that pops in and out (the settings button, and the like). Its tweens are
// identified by the view: a new Show or Hide stops the running one.
class SingleButtonView : public CoreUIView {
public:
    static constexpr float kDuration = 0.5f;

    // A click on the button.
    OrvikSignals::TheSignal<> onClick;

    bool interactable() const { return _btn && _btn->interactable(); }
    void interactable(bool value) {
        if (_btn) _btn->SetInteractable(value);
    }

    void Construct() override;
    // Activates the view and scales it up to 1.
    void Show() override;
    // Scales the view down to 0, then deactivates it.
    void Hide() override;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void OnDestroy() override;

    Eng::Ref<Eng::Button> _btn;
    bool _activeAtStart = false;
};

}  // namespace OrvikCore::Game
