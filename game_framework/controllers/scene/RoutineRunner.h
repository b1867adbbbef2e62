#pragma once

#include "engine/di/Kernel.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Ref.h"
#include "game_framework/controllers/CoreController.h"
#include "game_framework/controllers/scene/RoutineId.h"
#include "game_framework/providers/EngineEventProvider.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace OrvikCore::Game {

// Runs routines on the engine event provider under an id and an optional label, so that they can
// be stopped by id; when its scene context is disposed it stops everything it started.
//
// Ended routines are dropped from the registry at each Run and Stop (and a key goes with its last
// routine), so the registry holds only what still runs.
class RoutineRunner : public InSceneController, public Eng::Di::IDisposable {
public:
    struct Key {
        RoutineId id;
        std::optional<std::string> label;
        friend bool operator==(const Key&, const Key&) = default;
    };

    EngineEventProvider* eep = nullptr;

    Eng::RoutineHandle Run(Eng::Routine routine);
    Eng::RoutineHandle Run(RoutineId id, Eng::Routine routine);
    Eng::RoutineHandle Run(RoutineId id, Eng::Routine routine, std::string label);
    Eng::RoutineHandle Run(RoutineId id, Eng::Routine routine, const char* label) {
        return Run(std::move(id), std::move(routine), std::string(label));
    }
    Eng::RoutineHandle Run(RoutineId id, Eng::Routine routine, bool single);
    Eng::RoutineHandle Run(RoutineId id, Eng::Routine routine, std::optional<std::string> label, bool single);
    // Stops every routine of the first key registered with this id; other labels of the id stay.
    void Stop(const RoutineId& id);
    void Dispose() override;

    // How many keys still have running routines.
    std::size_t keyCount();

    void Construct() override;

protected:
    void Inject(Eng::Di::Injector& in) override {
        InSceneController::Inject(in);
        in(eep);
    }

private:
    void Prune();
    EngineEventProvider* Host();

    std::vector<std::pair<Key, std::vector<Eng::RoutineHandle>>> _activeRoutines;  // in registration order
    Eng::Ref<EngineEventProvider> _host;
    bool _hostBound = false;
};

}  // namespace OrvikCore::Game
