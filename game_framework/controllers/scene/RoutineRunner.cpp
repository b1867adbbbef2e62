/*
 * Starts routines on the engine event provider and keeps their handles, grouped by id and optional
 * label, so that they can be stopped later. The public forms of Run lead to the last overload,
 * which prunes, deals with a single run, starts the routine and registers it. Nothing here is told
 * when a routine finishes: its handle stays until Prune drops it at the next Run, Stop or
 * keyCount. The provider can disappear, so users of Host test for null.
 */
#include "game_framework/controllers/scene/RoutineRunner.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace OrvikCore::Game {

// Called for its side effect: the provider is bound now instead of at the first Run.
void RoutineRunner::Construct() { Host(); }

EngineEventProvider* RoutineRunner::Host() {
    // Bound once: a provider destroyed later must read as gone, never be re-read from the raw field.
    if (!_hostBound) {
        _host = eep;
        // While no provider is set the flag stays false, and the next call tries again.
        _hostBound = eep != nullptr;
    }
    return _host.Get();
}

Eng::RoutineHandle RoutineRunner::Run(Eng::Routine routine) {
    // The runner itself serves as the id, so routines started without one share a single key.
    return Run(RoutineId(this), std::move(routine), std::nullopt, false);
}

Eng::RoutineHandle RoutineRunner::Run(RoutineId id, Eng::Routine routine) {
    return Run(std::move(id), std::move(routine), std::nullopt, false);
}

Eng::RoutineHandle RoutineRunner::Run(RoutineId id, Eng::Routine routine, std::string label) {
    return Run(std::move(id), std::move(routine), std::optional<std::string>(std::move(label)), false);
}

Eng::RoutineHandle RoutineRunner::Run(RoutineId id, Eng::Routine routine, bool single) {
    return Run(std::move(id), std::move(routine), std::nullopt, single);
}

Eng::RoutineHandle RoutineRunner::Run(RoutineId id, Eng::Routine routine, std::optional<std::string> label,
                                      bool single) {
    // Finished handles go first, so that a key left over from them does not count as running
    // below.
    Prune();
    if (single) {
        // Only ids are compared: a labelled routine also blocks an unlabelled single run of the
        // same id.
        const bool running = std::any_of(_activeRoutines.begin(), _activeRoutines.end(),
                                         [&](const auto& entry) { return entry.first.id == id; });
        if (running) {
            Eng::Debug::LogWarning("Coroutine with id " + id.ToString() + " and label " + label.value_or("") +
                                   " is running.");
            Stop(id);
        }
    }
    EngineEventProvider* host = Host();
    if (!host) {
        Eng::Debug::LogError("RoutineRunner has no engine event provider to run on.");
        return {};
    }
    const Eng::RoutineHandle handle = host->StartRoutine(std::move(routine));
    if (!handle.IsRunning()) return handle;  // ended before its first wait, or refused

    // The id and label are moved only here, because the warning and Stop above still read them.
    Key key{std::move(id), std::move(label)};
    auto it = std::find_if(_activeRoutines.begin(), _activeRoutines.end(),
                           [&](const auto& entry) { return entry.first == key; });
    if (it == _activeRoutines.end()) {
        _activeRoutines.emplace_back(std::move(key), std::vector<Eng::RoutineHandle>{handle});
    } else {
        it->second.push_back(handle);
    }
    return handle;
}

void RoutineRunner::Stop(const RoutineId& id) {
    Prune();
    auto it = std::find_if(_activeRoutines.begin(), _activeRoutines.end(),
                           [&](const auto& entry) { return entry.first.id == id; });
    if (it == _activeRoutines.end()) return;
    // The handles are taken out and the entry erased before anything is stopped, so a stop that
    // leads back into this runner cannot disturb the loop.
    std::vector<Eng::RoutineHandle> handles = std::move(it->second);
    _activeRoutines.erase(it);
    if (EngineEventProvider* host = Host()) {
        for (const Eng::RoutineHandle& h : handles) host->StopRoutine(h);
    }
}

void RoutineRunner::Dispose() {
    EngineEventProvider* host = Host();
    if (!host) return;  // the provider is gone: the application is shutting down
    for (const auto& entry : _activeRoutines) {
        for (const Eng::RoutineHandle& h : entry.second) host->StopRoutine(h);
    }
}

std::size_t RoutineRunner::keyCount() {
    Prune();
    // Counts keys, not routines: two running under the same id and label make 1.
    return _activeRoutines.size();
}

void RoutineRunner::Prune() {
    // Ended handles are removed first, then the keys this leaves empty; a key with one of three
    // routines still running stays, with one handle.
    for (auto& entry : _activeRoutines) {
        std::erase_if(entry.second, [](const Eng::RoutineHandle& h) { return !h.IsRunning(); });
    }
    std::erase_if(_activeRoutines, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace OrvikCore::Game
