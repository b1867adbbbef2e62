#pragma once

namespace OrvikCore::Game {

// Moments of one level run, in seconds of game time since the start; -1 or less: not reached.
class LevelTime {
public:
    float initializeTimestamp = 0.0f;
    float playTimestamp = 0.0f;
    float finishTimestamp = -1.0f;
    float endTimestamp = -1.0f;

    void RecordToInitialize();
    void RecordToPlay();
    void RecordToFinish();
    void RecordToEnd();

    // An unreached finish or end counts as now.
    float GetLevelTime() const;
    float GetPlayTime() const;
    float GetLevelTimeTillFinish() const;
    float GetPlayTimeTillFinish() const;
    void Log() const;

private:
    static float OrNow(float timestamp);
};

}  // namespace OrvikCore::Game
