#pragma once

#include <memory>
#include <optional>

#include "engine/json/Json.h"

namespace OrvikCore::Tools {

struct CloneUtils {
    // A deep copy made by writing the value as JSON text and reading it back as a fresh T, so
    // nothing is shared with the source and collections are rebuilt. T needs to_json / from_json.
    template <class T>
    static T CloneJson(const T& source) {
        return Eng::JsonUtility::FromJson<T>(Eng::JsonUtility::ToJson(source));
    }
    // An absent source gives an absent copy.
    template <class T>
    static std::shared_ptr<T> CloneJson(const std::shared_ptr<T>& source) {
        if (!source) return nullptr;
        return std::make_shared<T>(CloneJson(*source));
    }
    template <class T>
    static std::optional<T> CloneJson(const std::optional<T>& source) {
        if (!source) return std::nullopt;
        return CloneJson(*source);
    }
};

}  // namespace OrvikCore::Tools
