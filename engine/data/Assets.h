#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/TypeInfo.h"

namespace Eng {

class Scene;
class SceneObject;
class Texture2D;

namespace detail {
template <class T, class O>
T* FirstComponentOf(O* object) {
    return object ? object->template GetComponent<T>() : nullptr;
}
}  // namespace detail

// Designer data on disk. An asset's key is its path under the assets root without ".json"
// ("resources/Settings/GameCoreSettings"): names joined by '/'; a key with an empty name, "." or
// ".." (so one that could lead outside the root) is refused with an error. A data class is loaded
// from a flat JSON object of its fields; a field the file leaves out keeps its code default. A
// template is a document (see Document.h) with one root object, kept dormant outside every scene;
// Instantiate clones it.
//
// Loaded assets stay cached by key until Unload; a missing or malformed file is not cached, so the
// next load tries again. A malformed file logs one error naming the file and the field, and the
// load gives null. A number beyond the range of a float field is logged as a warning and the field
// keeps its code default.
class Assets {
public:
    // PRECINCT_ASSETS when set, else "assets" next to the executable, else the source tree's.
    static const std::filesystem::path& Root();
    // Points loading elsewhere (tools, tests) and drops the cache; an empty path restores the default.
    static void SetRoot(std::filesystem::path root);

    // A folder of its own under a key prefix (a test suite's levels and templates beside its
    // code): keys that start with `prefix` + "/" are read from `folder`, the others from the root.
    // Mounting the same prefix again moves it; an empty folder takes it away. Drops the cache; a
    // process reset (Eng::ProcessState) takes every mount away.
    static void Mount(std::string_view prefix, std::filesystem::path folder);

    static std::filesystem::path PathOf(std::string_view key);
    static bool Exists(std::string_view key);

    template <class T>
    static std::shared_ptr<T> Load(std::string_view key) {
        return std::static_pointer_cast<T>(LoadData(key, DescribeType<T>()));
    }
    static std::shared_ptr<void> LoadData(std::string_view key, const TypeInfo& type);

    // The root object of the template `key`, owned by the cache (hold it through a Ref).
    static SceneObject* LoadTemplate(std::string_view key);
    // Builds the document `key` into `scene` and wakes its roots once all of it stands.
    // A missing or malformed document logs an error, leaves the scene as it was and gives false.
    static bool LoadScene(std::string_view key, Scene& scene);

    // The picture `key` (the PNG file <root>/<key>.png), decoded and cached like the other
    // assets; null when there is no such file, and, logged, when it is not a readable PNG.
    static std::shared_ptr<Texture2D> LoadTexture(std::string_view key);

    // The keys of the assets directly in `folder`, sorted.
    static std::vector<std::string> KeysIn(std::string_view folder);

    // Drops one cached asset, or all of them; holders keep theirs.
    static void Unload(std::string_view key);
    static void UnloadAll();
};

// The resource folder: Resources::Load<T>("Settings/GameCoreSettings") reads
// <assets root>/resources/Settings/GameCoreSettings.json.
class Resources {
public:
    static std::string KeyOf(std::string_view path) { return "resources/" + std::string(path); }

    // A data class gives a std::shared_ptr<T>; SceneObject gives the template's root and a
    // component type that root's first component of the type (both owned by the cache).
    template <class T>
    static auto Load(std::string_view path) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return Assets::LoadTemplate(KeyOf(path));
        } else if constexpr (std::is_base_of_v<Component, T>) {
            return detail::FirstComponentOf<T>(Assets::LoadTemplate(KeyOf(path)));
        } else {
            return Assets::Load<T>(KeyOf(path));
        }
    }

    // Everything of kind T directly in the resource folder `folder`, in file-name order; what
    // fails to load is left out.
    template <class T>
    static auto LoadAll(std::string_view folder) {
        std::vector<decltype(Load<T>(folder))> all;
        for (const std::string& key : Assets::KeysIn(KeyOf(folder))) {
            if (auto loaded = Load<T>(std::string_view(key).substr(KeyOf("").size()))) all.push_back(loaded);
        }
        return all;
    }
};

}  // namespace Eng
