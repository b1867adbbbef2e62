/*
 * Returns the reused result of a rewarded video to its no-reward state before another run.
 */
#include "game_framework/ads/RVResultModel.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"

namespace OrvikCore::Game {

void RVResultModel::Reset() {
    isEarn = false;
    earnAmount = -1;
    onRun.OffAll();
    onOpen.OffAll();
    onEarn.OffAll();
    onFail.OffAll();
    onClose.OffAll();
    // Has to follow the OffAll above, which would drop this subscription.
    onClose.On(this, &RVResultModel::LogClose);
}

void RVResultModel::LogClose() { Eng::Debug::Log(Eng::Format("RV closed. Earn: {0}. Amount: {1}", isEarn, earnAmount)); }

}  // namespace OrvikCore::Game
