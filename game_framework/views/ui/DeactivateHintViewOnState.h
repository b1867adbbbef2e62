#pragma once

#include "game_framework/views/ui/HintView.h"

#include <string>

namespace OrvikCore::Game {

class State;

// Leaves once the game reaches the state named _state.
class DeactivateHintViewOnState : public HintView {
public:
    void Construct() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    // Called on every state switch, while the hint lives.
    virtual void OnSwitch(State* state);
    bool IsMyState(const State* state) const;

    std::string _state;
};

// Leaves at the first drag after the game has reached the state named _state.
class DeactivateHintViewOnStateWithDrag : public DeactivateHintViewOnState {
protected:
    void OnSwitch(State* state) override;
};

}  // namespace OrvikCore::Game
