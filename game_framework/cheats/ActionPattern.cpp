/*
 * Checks button clicks against a fixed sequence of 1s and 2s. The button listeners dispatch the
 * two signals, the signals call Tap, and Tap moves _index along the pattern; SetEnable connects or
 * disconnects the buttons and leaves _index where it is.
 */
#include "game_framework/cheats/ActionPattern.h"

#include <algorithm>

namespace OrvikCore::Game {

ActionPattern::ActionPattern(DoubleButtons* doubleButtons, std::vector<int> pattern)
    : _doubleButtons(doubleButtons), _pattern(std::move(pattern)), _taps(_pattern.size(), 0) {
    _signal1.On([this] { Tap(1); });
    _signal2.On([this] { Tap(2); });
    SetEnable(true);
}

ActionPattern::~ActionPattern() { SetEnable(false); }

void ActionPattern::SetEnable(bool value) {
    // A second enable would add the listeners twice and lose the ids of the first pair.
    if (_enabled == value) return;
    _enabled = value;
    DoubleButtons* buttons = _doubleButtons.Get();
    Eng::Button* left = buttons ? buttons->btnLeft() : nullptr;
    Eng::Button* right = buttons ? buttons->btnRight() : nullptr;
    if (value) {
        if (left) _leftListener = left->onClick.AddListener([this] { _signal1.Dispatch(); });
        if (right) _rightListener = right->onClick.AddListener([this] { _signal2.Dispatch(); });
    } else {
        if (left) left->onClick.RemoveListener(_leftListener);
        if (right) right->onClick.RemoveListener(_rightListener);
    }
}

void ActionPattern::Tap(int n) {
    if (_pattern.empty()) return;
    _taps[static_cast<std::size_t>(_index)] = n;
    if (n != _pattern[static_cast<std::size_t>(_index)]) {
        std::fill(_taps.begin(), _taps.end(), 0);
        _index = 0;
        return;
    }
    if (++_index < static_cast<int>(_pattern.size())) return;
    // Cleared before the signal, so a handler finds the pattern ready for a new run.
    _index = 0;
    onPass.Dispatch();
}

}  // namespace OrvikCore::Game
