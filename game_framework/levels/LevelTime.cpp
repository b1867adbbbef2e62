/*
 * Stamps the moments of a level run and derives durations from them, measured from initialisation
 * or from play up to the finish or the end. Until the closing moment is recorded, a duration runs
 * on with game time; afterwards it is fixed.
 */
#include "game_framework/levels/LevelTime.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"

namespace OrvikCore::Game {

void LevelTime::RecordToInitialize() { initializeTimestamp = Eng::Time::time(); }
void LevelTime::RecordToPlay() { playTimestamp = Eng::Time::time(); }
void LevelTime::RecordToFinish() { finishTimestamp = Eng::Time::time(); }
void LevelTime::RecordToEnd() { endTimestamp = Eng::Time::time(); }

// Initialised at 10 and read at 25 with no end recorded, GetLevelTime gives 15; once the end is
// stamped at 30, it stays 20.
float LevelTime::OrNow(float timestamp) { return timestamp <= -1.0f ? Eng::Time::time() : timestamp; }

float LevelTime::GetLevelTime() const { return OrNow(endTimestamp) - initializeTimestamp; }
float LevelTime::GetPlayTime() const { return OrNow(endTimestamp) - playTimestamp; }
float LevelTime::GetLevelTimeTillFinish() const { return OrNow(finishTimestamp) - initializeTimestamp; }
float LevelTime::GetPlayTimeTillFinish() const { return OrNow(finishTimestamp) - playTimestamp; }

void LevelTime::Log() const {
    Eng::Debug::Log(std::string("Level times: ") + Eng::Format("Play time till Finish: {0}. ", GetPlayTimeTillFinish()) +
                    Eng::Format("Play time: {0}. ", GetPlayTime()) +
                    Eng::Format("Level time till Finish: {0}. ", GetLevelTimeTillFinish()) +
                    Eng::Format("Level time: {0}.", GetLevelTime()));
}

}  // namespace OrvikCore::Game
