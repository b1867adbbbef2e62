#pragma once

#include <functional>
#include <string>

#include "engine/di/Inject.h"
#include "game_framework/ads/IAdsRVRunner.h"
#include "game_framework/api/IBonusLevelState.h"
#include "game_framework/api/ILevelFailUISfxPlay.h"
#include "game_framework/ui/levelend/LevelEndWindow.h"

namespace OrvikCore::Game {

class Level;
class RVOfferPanel;

// What the failed level's windows share: a video offer that is made only when a video is ready
// and the level is no bonus level, a tap held back until the offer's no-thanks delay has passed,
// the fail sound, and an offer panel whose continue restarts the level, whose no thanks is the
// window's click and whose video button runs a video that, earned, calls OnRvEarn.
class LevelFailWindowBase : public LevelEndWindow {
public:
    Eng::Di::Optional<IAdsRVRunner> rvRunner;
    Level* level = nullptr;
    Eng::Di::Optional<ILevelFailUISfxPlay> levelFailUISfxPlay;
    Eng::Di::Optional<IBonusLevelState> bonusLevelsModel;

    // What an earned video of the offer panel does.
    virtual void OnRvEarn() = 0;

    void Init() override;

protected:
    LevelFailWindowBase() = default;
    void Inject(Eng::Di::Injector& in) override;
    void PlayShowSFX() override;
    // A video ready, and a level known to be no bonus level.
    bool IsVideoOfferAvailable() const;
    // The placement of the offer panel's video.
    virtual const std::string& rvPlacement() const = 0;
    // Every button is wired whatever the offer now: availability is tested again at the show, and
    // which buttons appear then decides what the player can do.
    void WireOfferPanel(RVOfferPanel& panel);
    // Runs a video at `placement`; when one starts, its first close calls `onEarn` if it was
    // earned and the window is still there.
    void RunVideo(const std::string& placement, std::function<void()> onEarn);
    // After the no-thanks delay, in real time: the tap is allowed.
    void AllowClickAfterNoThanksDelay();
};

}  // namespace OrvikCore::Game
