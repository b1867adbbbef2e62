/*
 * Runs a countdown in a routine that lowers the seconds through the setter, which also redraws the
 * text. Set the seconds before Run, which starts nothing at zero.
 */
#include "game_framework/levels/LevelTimer.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "engine/routines/Routine.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/Graphic.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(LevelTimer);

void LevelTimer::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("_txtTimer", _txtTimer);
    v.Field("_normalColor", _normalColor);
    v.Field("_warningColor", _warningColor);
}

void LevelTimer::sec(int value) {
    _sec = std::max(value, 0);
    RefreshDisplay();
}

void LevelTimer::Run() {
    if (_sec > 0) _routine = StartRoutine(Tick());
}

void LevelTimer::Stop() {
    StopRoutine(_routine);
    _routine = {};
    RefreshDisplay();
}

// Minutes of the hour and seconds; whole hours are not shown.
void LevelTimer::RefreshDisplay() {
    Eng::Text* text = _txtTimer.Get();
    if (!text) return;
    text->text = Eng::TimeSpan::FromSeconds(_sec).ToString("mm\\:ss");
    // 5, 3 and 1 take the warning colour; 4, 2 and 0 the normal one.
    if (_sec <= 5) text->color = _sec % 2 == 1 ? _warningColor : _normalColor;
}

Eng::Routine LevelTimer::Tick() {
    while (_sec > 0) {
        co_await Eng::WaitForSeconds(1.0f);
        // Works from the current value, so a time set during the wait counts; if that was 0, the
        // setter clamps -1 to 0 and the countdown completes.
        sec(_sec - 1);
    }
    _onComplete.Dispatch();
}

}  // namespace OrvikCore::Game
