/*
 * Gives display modules access to the display beside them and stores the boss pointer sample.
 */
#include "game_framework/steps/StepProgressDisplayModule.h"

#include "engine/data/TypeRegistry.h"
#include "game_framework/steps/StepProgressDisplay.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(BossSeasonStepProgressModule);

StepProgressDisplay* StepProgressDisplayModule::stepProgressDisplay() {
    // The found display is kept for later calls; while none is found, each call looks again.
    if (!_stepProgressDisplay) _stepProgressDisplay = GetComponent<StepProgressDisplay>();
    return _stepProgressDisplay.Get();
}

void BossSeasonStepProgressModule::Fields(Eng::FieldVisitor& v) {
    StepProgressDisplayModule::Fields(v);
    v.Field("_bossPointerSample", _bossPointerSample);
}

}  // namespace OrvikCore::Game
