#pragma once

#include <string>

#include "engine/di/Interfaces.h"
#include "game_framework/ads/AdsHooks.h"

namespace OrvikCore::Game {

// The adapters' common hook into the mediation kit. The kit needs nothing at the ads' start.
class DKProjectMediator : public IAdsStarter {
public:
    using Interfaces = Eng::Di::Interfaces<IAdsStarter>;

    void Start() override {}
    void Log(const std::string&) {}
};

}  // namespace OrvikCore::Game
