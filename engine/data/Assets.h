#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/TypeInfo.h"

namespace Eng {

// Designer data on disk. An asset's key is its path under the assets root without ".json"
// ("resources/Settings/GameCoreSettings"). A data class is loaded from a flat JSON object of its
// fields; a field the file leaves out keeps its code default.
//
// Loaded assets stay cached by key until Unload; a missing or malformed file is not cached, so the
// next load tries again. A malformed file logs one error naming the file and the field, and the
// load gives null.
class Assets {
public:
    // PRECINCT_ASSETS when set, else "assets" next to the executable, else the source tree's.
    static const std::filesystem::path& Root();
    // Points loading elsewhere (tools, tests) and drops the cache; an empty path restores the default.
    static void SetRoot(std::filesystem::path root);

    static std::filesystem::path PathOf(std::string_view key);
    static bool Exists(std::string_view key);

    template <class T>
    static std::shared_ptr<T> Load(std::string_view key) {
        return std::static_pointer_cast<T>(LoadData(key, DescribeType<T>()));
    }
    static std::shared_ptr<void> LoadData(std::string_view key, const TypeInfo& type);

    // Drops one cached asset, or all of them; holders keep theirs.
    static void Unload(std::string_view key);
    static void UnloadAll();
};

// The resource folder: Resources::Load<T>("Settings/GameCoreSettings") reads
// <assets root>/resources/Settings/GameCoreSettings.json.
class Resources {
public:
    static std::string KeyOf(std::string_view path) { return "resources/" + std::string(path); }

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return Assets::Load<T>(KeyOf(path));
    }
};

}  // namespace Eng
