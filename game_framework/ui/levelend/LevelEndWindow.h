#pragma once

#include "engine/ui/EventSystem.h"
#include "game_framework/ui/windows/GlassUIWindow.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// Base of the full-screen windows at the end of a level: a tap on the fully shown window is its
// onClick, which ends the level's screen. Only the first one counts, so a second tap cannot
// advance or restart the level twice.
class LevelEndWindow : public GlassUIWindow, public ILevelEndWindow, public Eng::IPointerClickHandler {
public:
    OrvikSignals::TheSignal<> onClick;
    // Cleared by windows whose tap waits for their offer's delay.
    bool allowOnClick = true;

    void Init() override;
    // A primary click while allowed and fully shown.
    void OnPointerClick(Eng::PointerEventData& eventData) override;

protected:
    LevelEndWindow() = default;
    // onClick, the first time only.
    void DispatchClick();

private:
    bool _clicked = false;
};

}  // namespace OrvikCore::Game
