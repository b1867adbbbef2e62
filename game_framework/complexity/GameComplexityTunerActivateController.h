#pragma once

#include "game_framework/complexity/UserRank.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "game_framework/saves/CoreSaveProperties.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "signals_toolkit/tools/ToolkitEnums.h"

namespace OrvikCore::Game {

// Once per scene start: maps the saved bias to a user rank and switches the rank-gated objects
// of the level on or off.
class GameComplexityTunerActivateController : public ControllerInternal<> {
public:
    static constexpr const char* kLogPrefix = "<b>[GCT LevelAdjust]</b> ";

    GameComplexityTunerActivateController();
    explicit GameComplexityTunerActivateController(GameCoreSettings::GameComplexityTuner settings);

    GameComplexityTunerBiasSaveProperty* biasProperty = nullptr;

    // The rank of the first table entry whose maxBias reaches the bias; throws std::runtime_error
    // "Smth wrong with rankToBias. Bias: {0}" when none does.
    UserRank GetUserRank(float bias) const;
    static bool IsActive(Tools::CompareOperation op, int userRank, int activatorRank);
    UserRank rank() const { return _rank; }

    void Construct() override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    // The bias the rank is read from: the saved one, or, when the table cannot rank it, the
    // nearest it can (reported).
    float UsableBias(float saved) const;

    GameCoreSettings::GameComplexityTuner _settings;
    UserRank _rank = UserRank::None;
};

}  // namespace OrvikCore::Game
