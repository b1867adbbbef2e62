#pragma once

#include "game_framework/models/LevelProgressModel.h"
#include "game_framework/presenters/Presenter.h"
#include "game_framework/views/hud/LevelProgressDisplay.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace OrvikCore::Game {

// Shows the level's progress on the HUD's bar, now and at every change, while the bar lasts.
class LevelProgressPresenter : public PresenterMV<LevelProgressModel, LevelProgressDisplay> {
public:
    ~LevelProgressPresenter() override;
    void Construct() override;

private:
    OrvikSignals::CallbackHandle _onChange;
};

}  // namespace OrvikCore::Game
