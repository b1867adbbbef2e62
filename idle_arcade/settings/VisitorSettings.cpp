/*
 * Registers the visitor settings type and passes the spawn ranges, waiting cap and speeds to the
 * field visitor by name.
 */
#include "idle_arcade/settings/VisitorSettings.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(VisitorSettings);

void VisitorSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("defaultVisitorBlueprint", defaultVisitorBlueprint);
    v.Field("spawnTimeMinMax", spawnTimeMinMax);
    // The upper bound is left out: 1 and 4 give batches of 1, 2 or 3, and a fixed batch of 2 is
    // written as 2 and 3.
    v.Field("spawnAmountAtOnceMinMax", spawnAmountAtOnceMinMax);
    v.Field("spawnAmountAtOnceDelayBetweenEachMinMax", spawnAmountAtOnceDelayBetweenEachMinMax);
    v.Field("maxAmountWaitVisitors", maxAmountWaitVisitors);
    v.Field("walkingSpeed", walkingSpeed);
    v.Field("runningSpeed", runningSpeed);
    v.Field("happyExitSpeed", happyExitSpeed);
}

}  // namespace OrvikSDK::Modules::IdleArcade
