#pragma once

#include <vector>

#include "engine/di/Inject.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Ref.h"
#include "game_framework/controllers/ControllerInternalSwitchableByState.h"
#include "game_framework/providers/EngineEventProvider.h"

namespace OrvikSDK::Modules::IdleArcade {

class IVisitorSpawnAmountProvider;
class Room;
class VisitorBlueprintsDataConfig;
class VisitorCharacterModel;
class VisitorCharacterViewFactory;
class VisitorCollection;

// Brings a room's visitors in batches while the game is in "Start" or "Play", as long as fewer
// than the cap are waiting; the countdown to the next batch stands still meanwhile.
class VisitorSpawnController : public OrvikCore::Game::ControllerInternalSwitchableByState<> {
public:
    VisitorCollection* collection = nullptr;
    VisitorCharacterViewFactory* characterFactory = nullptr;
    OrvikCore::Game::EngineEventProvider* uep = nullptr;
    Eng::Di::Optional<VisitorBlueprintsDataConfig> visitorBlueprintsConfig;
    Room* room = nullptr;
    Eng::Di::Optional<IVisitorSpawnAmountProvider> spawnAmountController;
    // Automatic spawning allowed (a tutorial switches it off for a while).
    bool enabled = true;

    ~VisitorSpawnController() override;
    void Construct() override;

    // The cap of waiting visitors.
    int maxAmount();
    bool IsAbleToSpawn();
    // One new visitor, without a signal.
    VisitorCharacterModel* Spawn();
    // One new visitor, announced with VisitorSignals.Spawn.
    void SpawnAndDispatch();

    float timer() const { return _timer; }
    int count() const { return _count; }

protected:
    void Inject(Eng::Di::Injector& in) override;
    void ActivateInternal() override;
    void DeactivateInternal() override;

private:
    Eng::Routine RunTimer();
    Eng::Routine RunBatch();

    // The routines' host may go first when the whole program ends.
    Eng::Ref<OrvikCore::Game::EngineEventProvider> _host;
    Eng::RoutineHandle _spawnTimer;
    // Batches finish when the spawner is deactivated, but not after it has gone.
    std::vector<Eng::RoutineHandle> _batches;
    float _timer = 0;
    int _count = 0;
};

}  // namespace OrvikSDK::Modules::IdleArcade
