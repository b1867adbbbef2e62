#pragma once

#include "engine/di/Kernel.h"
#include "game_framework/controllers/CoreController.h"
#include "game_framework/fever/FeverState.h"
#include "game_framework/fever/IFeverView.h"
#include "game_framework/settings/FeverSettings.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"
#include "signals_toolkit/signals/TheSignal.h"

#include <vector>

namespace OrvikCore::Game {

// A meter that every gain fills and time drains; reaching the top starts a fever that cools the
// meter down to empty over a fixed time. A level's finish or win stops it for good.
class FeverController : public InSceneController, public Eng::Di::ITickable {
public:
    // Reads FeverSettings.
    FeverController();
    explicit FeverController(FeverSettings settings);
    ~FeverController() override;

    std::vector<IFeverView*> views;
    OrvikSignals::TheSignalFloat onChangeAmount;
    FeverStateSignal onChangeState;

    FeverState state() const { return _state; }
    // Stop also ends a cooling under way.
    void SetState(FeverState state);
    float amount() const { return _amount; }
    // Kept within the settings' range.
    void SetAmount(float value);

    // Only while gaining.
    void Gain();
    // Drains the meter on game time while gaining.
    void Tick() override;

    void Construct() override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    FeverSettings _settings;
    FeverState _state = FeverState::Stop;
    float _amount = 0;
    OrvikSignals::CallbackHandle _onFinish, _onWin;
};

}  // namespace OrvikCore::Game
