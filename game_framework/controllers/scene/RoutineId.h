#pragma once

#include "engine/core/TypeKey.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <string>
#include <type_traits>
#include <utility>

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

}  // namespace OrvikCore::Game
