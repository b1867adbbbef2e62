/*
 * Enters the unlocker in the kernel's list of initializables at order -10000; injection must come
 * first, because Construct uses the kernel pointer.
 */
#include "idle_arcade/views/units/GradualUnlocker.h"

#include "idle_arcade/controllers/scene/PathGraphValidateController.h"

namespace OrvikSDK::Modules::IdleArcade {

void GradualUnlocker::Inject(Eng::Di::Injector& in) {
    CoreView::Inject(in);
    in(initializableManager)(pathGraphValidateController);
}

void GradualUnlocker::Construct() {
    CoreView::Construct();
    initializableManager->AddInitializable(this, kExecutionOrder);
}

}  // namespace OrvikSDK::Modules::IdleArcade
