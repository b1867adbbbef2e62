#pragma once

#include <functional>
#include <string>

#include "engine/ui/EventSystem.h"
#include "game_framework/ads/IAdsRVRunner.h"
#include "game_framework/api/IBonusLevelState.h"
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
    // The fail windows' video offer: a video ready, and a level known to be no bonus level.
    static bool IsVideoOfferAvailable(IAdsRVRunner* runner, const IBonusLevelState* bonusLevels);
    // onClick, the first time only.
    void DispatchClick();
    // Runs a video on `runner`; when one starts, its first close calls `onEarn` if it was earned
    // and the window is still there.
    void RunVideo(IAdsRVRunner* runner, const std::string& placement, std::function<void()> onEarn);
    // After the no-thanks delay, in real time: the tap is allowed.
    void AllowClickAfterNoThanksDelay();

private:
    bool _clicked = false;
};

}  // namespace OrvikCore::Game
