#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Eng {

using Json = nlohmann::json;

// The maths types as JSON objects of their named components ({"x":1,"y":2,"z":3}, {"r":..,"a":..}).
// Reading tolerates missing components, which keep their defaults.
void to_json(Json& j, const Vector2& v);
void from_json(const Json& j, Vector2& v);
void to_json(Json& j, const Vector2Int& v);
void from_json(const Json& j, Vector2Int& v);
void to_json(Json& j, const Vector3& v);
void from_json(const Json& j, Vector3& v);
void to_json(Json& j, const Vector4& v);
void from_json(const Json& j, Vector4& v);
void to_json(Json& j, const Quaternion& q);
void from_json(const Json& j, Quaternion& q);
void to_json(Json& j, const Color& c);
void from_json(const Json& j, Color& c);

// Whole objects to and from JSON text, through the type's to_json / from_json.
struct JsonUtility {
    template <class T>
    static std::string ToJson(const T& value) {
        return Json(value).dump();
    }
    // A fresh T read from the text: every member comes from the text or the type's defaults,
    // so collections are rebuilt rather than appended to.
    template <class T>
    static T FromJson(std::string_view text) {
        return Json::parse(text).template get<T>();
    }
};

}  // namespace Eng
