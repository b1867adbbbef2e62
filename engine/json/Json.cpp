/*
 * Converts the maths types to and from JSON objects keyed by component name. Each to_json replaces
 * j with a new object, and each from_json passes its components one by one through Read, which
 * holds the rule for absent values.
 */
#include "engine/json/Json.h"

namespace Eng {

namespace {
// A missing or null component leaves the field as it was: x 5 and y null read into (1, 2) give (5,
// 2). A value that is present but of the wrong type, such as a string, throws.
template <class T>
void Read(const Json& j, const char* name, T& field) {
    if (const auto it = j.find(name); it != j.end() && !it->is_null()) it->get_to(field);
}
}  // namespace

void to_json(Json& j, const Vector2& v) { j = Json{{"x", v.x}, {"y", v.y}}; }
void from_json(const Json& j, Vector2& v) { Read(j, "x", v.x), Read(j, "y", v.y); }
void to_json(Json& j, const Vector2Int& v) { j = Json{{"x", v.x}, {"y", v.y}}; }
void from_json(const Json& j, Vector2Int& v) { Read(j, "x", v.x), Read(j, "y", v.y); }
void to_json(Json& j, const Vector3& v) { j = Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
void from_json(const Json& j, Vector3& v) { Read(j, "x", v.x), Read(j, "y", v.y), Read(j, "z", v.z); }
void to_json(Json& j, const Vector4& v) { j = Json{{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}}; }
void from_json(const Json& j, Vector4& v) { Read(j, "x", v.x), Read(j, "y", v.y), Read(j, "z", v.z), Read(j, "w", v.w); }
void to_json(Json& j, const Quaternion& q) { j = Json{{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}; }
void from_json(const Json& j, Quaternion& q) { Read(j, "x", q.x), Read(j, "y", q.y), Read(j, "z", q.z), Read(j, "w", q.w); }
void to_json(Json& j, const Color& c) { j = Json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }
void from_json(const Json& j, Color& c) { Read(j, "r", c.r), Read(j, "g", c.g), Read(j, "b", c.b), Read(j, "a", c.a); }

}  // namespace Eng
