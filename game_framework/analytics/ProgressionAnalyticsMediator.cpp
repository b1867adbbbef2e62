/*
 * Reports a level's start at once and its outcome when the hub signals a win or a fail.
 */
#include "game_framework/analytics/ProgressionAnalyticsMediator.h"

#include <string>

#include "engine/services/GameAnalytics.h"
#include "engine/text/Format.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/signals/OCSgnl.h"

namespace OrvikCore::Game {

void ProgressionAnalyticsMediator::Initialize() {
    // The saved number counts from zero: 0 gives "level1". The handlers keep this string, so the
    // outcome matches the start even if the saved number has moved on.
    const std::string name = Eng::Format("level{0}", levelManager->levelNumSaveProperty()->value() + 1);
    Eng::GameAnalytics::NewProgressionEvent(Eng::GAProgressionStatus::Start, name);
    hub->Get<OCSgnl::LevelSignals::Win>()->Once(
        [name](Level*) { Eng::GameAnalytics::NewProgressionEvent(Eng::GAProgressionStatus::Complete, name); });
    hub->Get<OCSgnl::LevelSignals::Fail>()->Once(
        [name](Level*) { Eng::GameAnalytics::NewProgressionEvent(Eng::GAProgressionStatus::Fail, name); });
}

}  // namespace OrvikCore::Game
