#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "game_framework/complexity/UserRank.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "game_framework/saves/CoreSaveProperties.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"
#include "signals_toolkit/tools/ToolkitEnums.h"

namespace OrvikCore::Game {

// Tells the tuner how well a won level went: points achieved and points possible.
class IWatcherGameComplexityTuner {
public:
    virtual ~IWatcherGameComplexityTuner() = default;
    virtual std::pair<float, float> GetPoints() = 0;
};

// Moves the saved bias after every level: a win halves the way toward the share of points the
// watchers report, a fail lowers it by a fixed fraction. The bias stays in 0 .. 1, rounded to
// three places.
class GameComplexityTunerCalculateController : public InSceneController {
public:
    static constexpr const char* kLogPrefix = "<b>[GCT Calculate]</b> ";

    // Reads GameCoreSettings.
    GameComplexityTunerCalculateController();
    explicit GameComplexityTunerCalculateController(GameCoreSettings::GameComplexityTuner settings);
    ~GameComplexityTunerCalculateController() override;

    GameComplexityTunerBiasSaveProperty* biasProperty = nullptr;

    // A watcher registered twice counts twice.
    void RegisterWatcher(IWatcherGameComplexityTuner* watcher) { _watchers.push_back(watcher); }
    // The saved bias clamped to 0 .. 1 (a stored NaN reads as 1).
    float bias();

    void Construct() override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void SetBias(float value);
    void OnWin();
    void OnFail();

    GameCoreSettings::GameComplexityTuner _settings;
    std::vector<IWatcherGameComplexityTuner*> _watchers;
    OrvikSignals::CallbackHandle _onWin, _onFail;
};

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

// A level object shown only for some user ranks. Hidden when it wakes, unless the tuner has
// already decided.
class SceneObjectActivatorByUserRankGCT : public Eng::Behaviour {
public:
    Tools::CompareOperation activateWhenUserRank() const { return _activateWhenUserRank; }
    UserRank rank() const { return _rank; }
    void Set(Tools::CompareOperation op, UserRank rank) { _activateWhenUserRank = op, _rank = rank; }
    // Shows or hides the object for the player's rank.
    void Apply(UserRank userRank);

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    Tools::CompareOperation _activateWhenUserRank = Tools::CompareOperation::GreatEqual;
    UserRank _rank = UserRank::None;
    bool _decided = false;
};

// Markers for watchers that count touches.
class CanBeTouchedGCT : public Eng::Component {};
class ShouldNotBeTouchedGCT : public Eng::Component {};

}  // namespace OrvikCore::Game
