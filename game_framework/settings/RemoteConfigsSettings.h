#pragma once

#include "engine/data/FieldVisitor.h"

#include <string>
#include <vector>

namespace OrvikCore::Game {

// GameCoreSettings.remoteConfigs: the game's remote keys and the service keys they stand for.
struct RemoteConfigsSettings {
    struct Config {
        std::string gameKey;
        std::string serviceKey;
        bool enableFake = false;
        std::string fakeServiceValue;
        void Fields(Eng::FieldVisitor& v);
    };
    bool enable = false;
    std::vector<Config> configs;
    void Fields(Eng::FieldVisitor& v);
};

}  // namespace OrvikCore::Game
