#pragma once

namespace OrvikSDK::Modules::IdleArcade {

// The module's string ids: a game state, pop-up ids, window ids and ad placements. Each value
// equals its constant's name.
class IAStr {
public:
    static constexpr const char* MiniGame = "MiniGame";
    static constexpr const char* NoMoney = "NoMoney";
    static constexpr const char* Max = "Max";
    static constexpr const char* RvOpenTile = "RvOpenTile";
    static constexpr const char* MoneySuitcase = "MoneySuitcase";
};

}  // namespace OrvikSDK::Modules::IdleArcade
