/*
 * Runs a rewarded-ad countdown as a routine started when the window is enabled. The button
 * handlers and the routine meet in two flags: _paused holds the count while the warning is up, and
 * _timeout decides whether a close click hides the window or asks first.
 */
#include "game_framework/ui/ads/FakeRV.h"

#include "engine/data/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(FakeRV);

void FakeRV::Fields(Eng::FieldVisitor& v) {
    FakeAd::Fields(v);
    v.Field("_earnAmount", _earnAmount);
    v.Field("_timerMinMax", _timerMinMax);
    v.Field("_txtTimer", _txtTimer);
    v.Field("_warnPanel", _warnPanel);
    v.Field("_btnYes", _btnYes);
    v.Field("_btnNo", _btnNo);
}

void FakeRV::Init() {
    FakeAd::Init();
    onClick.On([this] {
        if (_timeout) {
            Hide();
            return;
        }
        if (_warnPanel) _warnPanel->SetActive(true);
        _paused = true;
    });
    if (_btnNo) {
        _btnNo->onClick.AddListener([this] {
            _paused = false;
            if (_warnPanel) _warnPanel->SetActive(false);
        });
    }
    if (_btnYes) _btnYes->onClick.AddListener([this] { Hide(); });
}

void FakeRV::OnEnable() {
    FakeAd::OnEnable();
    // Before injection the window is still being made: it shows when asked.
    if (IsInjected()) StartRoutine(Countdown());
}

Eng::Routine FakeRV::Countdown() {
    // The default range of 3 to 8 gives 3, 4, 5, 6 or 7 seconds.
    double left = Eng::Random::Range(_timerMinMax.x, _timerMinMax.y);
    _timeout = false;
    // Clears what an earlier showing may have left, such as a warning still open when it closed.
    _paused = false;
    if (_warnPanel) _warnPanel->SetActive(false);
    if (_txtTimer) _txtTimer->sceneObject()->SetActive(true);
    for (;;) {
        if (left < 0.0) {
            // Set before onEarn is raised, so listeners already see the countdown as finished.
            _timeout = true;
            if (_txtTimer) _txtTimer->sceneObject()->SetActive(false);
            onEarn.Dispatch(_earnAmount);
            co_return;
        }
        // A paused countdown keeps waiting frame by frame with the time left unchanged.
        if (!_paused) {
            if (_txtTimer) _txtTimer->text = Eng::Format("{0:00.00}", left);
            left -= Eng::Time::unscaledDeltaTime();
        }
        co_await Eng::WaitForNextFrame();
    }
}

}  // namespace OrvikCore::Game
