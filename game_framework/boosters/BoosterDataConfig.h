#pragma once

#include <string>

#include "engine/data/FieldVisitor.h"
#include "game_framework/settings/DataConfig.h"

namespace OrvikCore::Game {

// Designer data of one booster.
class BoosterDataConfig : public DataConfig {
public:
    std::string id;
    // The earn dialog's caption.
    std::string label;
    std::string description;
    // A sprite key.
    std::string icon;
    // Boosters granted per earned video.
    int earnAmount = 0;
    // The amount of a fresh save.
    int startAmount = 0;
    // The effect's strength, for the runner.
    float value = 0.0f;

    void Fields(Eng::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("label", label);
        v.Field("description", description);
        v.Field("icon", icon);
        v.Field("earnAmount", earnAmount);
        v.Field("startAmount", startAmount);
        v.Field("value", value);
    }
};

}  // namespace OrvikCore::Game
