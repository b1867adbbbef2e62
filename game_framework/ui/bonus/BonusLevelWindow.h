#pragma once

#include "game_framework/ui/windows/UIDialogWindow.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// The bonus-level offer (window id "BonusLevel"): the player watches a video for it, plays it at
// once, or declines.
class BonusLevelWindow : public UIDialogWindow {
public:
    OrvikSignals::TheSignal<> onRvClick;
    OrvikSignals::TheSignal<> onPlayClick;
    OrvikSignals::TheSignal<> onCancelClick;

protected:
    BonusLevelWindow() = default;
};

}  // namespace OrvikCore::Game
