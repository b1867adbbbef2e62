/*
 * Opening and closing steps without motion, which report completion before they return; a subclass
 * has to supply only Play.
 */
#include "idle_arcade/views/storages/ProductGetOutAnimation.h"

namespace OrvikSDK::Modules::IdleArcade {

void ProductGetOutAnimation::Prepare(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void ProductGetOutAnimation::Finish(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

}  // namespace OrvikSDK::Modules::IdleArcade
