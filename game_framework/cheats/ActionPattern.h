#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game_framework/cheats/DoubleButtons.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// A sequence of taps on the two areas of DoubleButtons (1 left, 2 right). Tapping the whole
// pattern dispatches onPass and starts over; a wrong tap clears what was tapped, so the pattern
// has to be tapped again from its start (the wrong tap does not begin a new attempt).
class ActionPattern {
public:
    ActionPattern(DoubleButtons* doubleButtons, std::vector<int> pattern);
    ~ActionPattern();
    ActionPattern(const ActionPattern&) = delete;
    ActionPattern& operator=(const ActionPattern&) = delete;

    // Listens to the two areas' clicks while enabled.
    void SetEnable(bool value);
    bool enabled() const { return _enabled; }
    // One tap on area n.
    void Tap(int n);
    int index() const { return _index; }

    OrvikSignals::TheSignal<> onPass;

private:
    OrvikSignals::TheSignal<> _signal1;
    OrvikSignals::TheSignal<> _signal2;
    Eng::Ref<DoubleButtons> _doubleButtons;
    bool _enabled = false;
    std::vector<int> _pattern;
    std::vector<int> _taps;
    int _index = 0;
    int _leftListener = 0;
    int _rightListener = 0;
};

}  // namespace OrvikCore::Game
