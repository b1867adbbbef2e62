#pragma once

#include <cstdint>

#include "engine/math/Vector2Int.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Graphic.h"
#include "game_framework/ui/ads/FakeAd.h"

namespace OrvikCore::Game {

// The simulated rewarded video: a countdown of a random whole number of seconds in real time
// (so it runs while the game is paused), after which it grants onEarn and may be closed. A close
// before the end asks first, holding the count: "no" goes on watching, "yes" closes without the
// reward.
class FakeRV : public FakeAd {
public:
    OrvikSignals::TheSignalInt onEarn;

    void Init() override;
    void OnEnable() override;
    void Fields(Eng::FieldVisitor& v) override;

    // The countdown's range in whole seconds, the upper end excluded; takes effect at the next show.
    void SetTimerRange(int minSeconds, int maxSecondsExcluded) { _timerMinMax = {minSeconds, maxSecondsExcluded}; }

    bool timedOut() const { return _timeout; }
    bool paused() const { return _paused; }
    Eng::Text* timerText() const { return _txtTimer.Get(); }
    Eng::SceneObject* warnPanel() const { return _warnPanel.Get(); }
    Eng::Button* yesButton() const { return _btnYes.Get(); }
    Eng::Button* noButton() const { return _btnNo.Get(); }

private:
    Eng::Routine Countdown();

    std::int32_t _earnAmount = 0;
    Eng::Vector2Int _timerMinMax{3, 8};
    Eng::Ref<Eng::Text> _txtTimer;
    Eng::Ref<Eng::SceneObject> _warnPanel;
    Eng::Ref<Eng::Button> _btnYes;
    Eng::Ref<Eng::Button> _btnNo;
    bool _timeout = false;
    bool _paused = false;
};

}  // namespace OrvikCore::Game
