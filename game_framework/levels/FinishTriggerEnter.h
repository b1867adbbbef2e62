#pragma once

#include "game_framework/levels/LevelItem.h"

namespace OrvikCore::Game {

// A trigger volume of the level: the first finisher that enters it is announced with
// FinishTriggerSignals::Reached.
class FinishTriggerEnter : public LevelItem {
public:
    bool triggered() const { return _triggered; }
    void Awake() override;
    void Fields(Eng::FieldVisitor&) override {}

private:
    bool _triggered = false;
};

}  // namespace OrvikCore::Game
