#pragma once

// Documents: scenes, levels and object templates, written by hand in JSON.
//
// {
//   "objects": [                                   the root objects, in order
//     {
//       "name": "Desk",                            required
//       "id": "desk",                              optional; unique in the document, for references
//       "active": true, "layer": 0, "tag": "Untagged",          optional, these are the defaults
//       "transform": {"position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//                                                  optional local pose; rotation in Euler degrees
//       "components": [
//         {"type": "Rotator", "id": "spin", "enabled": true,
//          "fields": {"speed": 90, "target": {"ref": "Desk/Top"}}}
//       ],
//       "children": [ ...objects like this one... ]
//     }
//   ]
// }
//
// "type" is a registered type name; "enabled" is for behaviours only; "fields" holds the values of
// the fields the component's class declares; the others keep their code defaults. A specialised
// transform (a UI rectangle) is listed as a component; "transform" then sets its pose, and the
// rectangle's "anchoredPosition" (placed in its parent's rectangle) comes on top of it.
//
// Values: numbers, strings, true/false, enum names (or their numbers), vectors as [x, y, z],
// rotations as Euler degrees [x, y, z], colours as [r, g, b], [r, g, b, a], "#RRGGBB" or
// "#RRGGBBAA", lists as arrays, nested structs as objects. References:
//   {"ref": "Desk/Top"}   an object by its path of names from a root of this document
//   {"ref": "#spin"}      an object or component of this document by id
//   {"asset": "key"}      an asset by key: for a reference field a template (its root object), for
//                         a shared data field that data asset, for an AssetRef just the key
//   null                  nothing
// A reference field of a component type takes the first component of that type on the object
// named. References may point forwards; all are resolved once the whole document is built.
//
// A malformed document logs one error naming the file, the object path, the component and the
// field, and nothing of it is kept. Objects nest at most kMaxObjectDepth deep (roots are at 1). A
// number beyond the range of a float field is not an error: it is logged as a warning, and the
// field keeps its code default.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/JsonFieldReader.h"

namespace Eng {

class Object;
class Scene;
class SceneObject;

// Deeper documents are refused: building, cloning and destroying a tree recurse once per level.
inline constexpr int kMaxObjectDepth = 100;

// Where the root objects of a document go while it is built (always dormant: nothing wakes until
// the whole document stands).
struct DocumentPlace {
    Scene* scene = nullptr;  // into this scene; otherwise detached, handed over in `detached`
    std::vector<std::unique_ptr<SceneObject>>* detached = nullptr;
};

// Builds the objects of one parsed document. `assets` loads what {"asset": key} names.
// On failure nothing is left behind and `error` holds the message.
bool BuildDocument(const nlohmann::json& document, std::string_view file, const DocumentPlace& place,
                   JsonReadHooks& assets, std::vector<SceneObject*>& roots, std::string& error);

// Points `field` at `target` itself, else (for a scene object) at its first component of the
// field's type, else (for a component) at its object. `named` is how errors name the target.
bool AssignReference(ReferenceField& field, Object* target, const std::string& named, std::string& problem);

// The document name of an object's class: its registered name, else its simple class name.
std::string TypeNameOf(const Object& object);

}  // namespace Eng
