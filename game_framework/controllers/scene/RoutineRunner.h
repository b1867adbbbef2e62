#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/TypeKey.h"
#include "engine/di/Kernel.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "game_framework/controllers/CoreController.h"
#include "game_framework/providers/EngineEventProvider.h"

namespace OrvikCore::Game {

// Any object or text under which routines are registered. Objects compare by identity, texts by
// value. Its text names it in log lines: the text itself, an engine object's name, or the type.
class RoutineId {
public:
    RoutineId(const char* text) : RoutineId(std::string(text)) {}
    RoutineId(std::string text) : _text(std::move(text)), _isText(true) {}
    template <class T>
        requires(!std::is_same_v<std::remove_cv_t<T>, char>)
    RoutineId(T* object) : _object(Address(object)), _describe(&Describe<T>) {}

    std::string ToString() const { return _isText ? _text : _describe(_object); }
    friend bool operator==(const RoutineId& a, const RoutineId& b) {
        return a._isText == b._isText && (a._isText ? a._text == b._text : a._object == b._object);
    }

private:
    template <class T>
    static const void* Address(T* object) {
        if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(object);
        else return static_cast<const void*>(object);
    }
    template <class T>
    static std::string Describe(const void* object) {
        if constexpr (std::is_base_of_v<Eng::Object, T>) {
            return static_cast<const Eng::Object*>(static_cast<const T*>(object))->name();
        } else if constexpr (requires(const T& t) { t.ToString(); }) {
            return static_cast<const T*>(object)->ToString();
        } else {
            return std::string(Eng::TypeKey::Of<T>().Name());
        }
    }

    const void* _object = nullptr;
    std::string (*_describe)(const void*) = nullptr;
    std::string _text;
    bool _isText = false;
};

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
