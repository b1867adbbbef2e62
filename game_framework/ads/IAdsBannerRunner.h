#pragma once

#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// Shows the banner. Only Request is used by the game: it loads a banner and holds it, retrying a
// failed load until Hide or Destroy.
class IAdsBannerRunner {
public:
    virtual ~IAdsBannerRunner() = default;
    OrvikSignals::TheSignal<> onLoad;
    OrvikSignals::TheSignal<> onLoadFail;
    OrvikSignals::TheSignal<> onClick;
    OrvikSignals::TheSignal<> onShow;
    OrvikSignals::TheSignal<> onHide;
    virtual void Request() = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

}  // namespace OrvikCore::Game
