#include "engine/data/Assets.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/data/JsonFieldReader.h"

namespace Eng {
namespace {

struct CachedAsset {
    TypeKey type;
    std::shared_ptr<void> asset;
};

struct AssetStore {
    std::optional<std::filesystem::path> root;
    std::unordered_map<std::string, CachedAsset> cache;
    std::unordered_set<std::string> loading;  // keys being read, to catch assets that refer back to themselves
};

AssetStore& Store() {
    static AssetStore store;
    return store;
}

std::filesystem::path FindRoot() {
    if (const char* env = std::getenv("PRECINCT_ASSETS"); env && *env) return env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && std::filesystem::is_directory(exe.parent_path() / "assets", ec)) return exe.parent_path() / "assets";
    return PRECINCT_SOURCE_ASSETS;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// "[json.exception.parse_error.101] parse error at ..." -> "parse error at ..."
std::string ParseProblem(const nlohmann::json::parse_error& error) {
    std::string text = error.what();
    if (const auto end = text.find("] "); text.rfind("[json.exception.", 0) == 0 && end != std::string::npos)
        text = text.substr(end + 2);
    return "invalid JSON: " + text;
}

class AssetLoader final : public JsonReadHooks {
public:
    // The asset, or null with `error` set; `missing` tells a missing file from a malformed one.
    std::shared_ptr<void> Load(const std::string& key, const TypeInfo& type, std::string& error, bool& missing) {
        missing = false;
        AssetStore& store = Store();
        if (auto it = store.cache.find(key); it != store.cache.end()) {
            if (it->second.type == type.key) return it->second.asset;
            error = "asset '" + key + "' is already loaded as " + std::string(detail::SimpleTypeName(it->second.type.Name())) +
                    ", not as " + type.name;
            return nullptr;
        }
        const std::string file = key + ".json";
        if (store.loading.contains(key)) {
            error = "asset '" + key + "' refers back to itself";
            return nullptr;
        }
        const auto text = ReadFile(Assets::PathOf(key));
        if (!text) {
            missing = true;
            error = "no asset '" + key + "'";
            return nullptr;
        }
        nlohmann::json json;
        try {
            json = nlohmann::json::parse(*text);
        } catch (const nlohmann::json::parse_error& e) {
            error = "Cannot load '" + file + "': " + ParseProblem(e);
            return nullptr;
        }
        if (!type.createData) {
            error = "Cannot load '" + file + "': " + type.name + " is not a data class";
            return nullptr;
        }
        std::shared_ptr<void> asset = type.createData();
        store.loading.insert(key);
        JsonFieldReader reader(this);
        const bool ok = reader.Read(json, type.name, [&](FieldVisitor& v) { type.visitFields(asset.get(), v); });
        store.loading.erase(key);
        if (!ok) {
            error = "Cannot load '" + file + "': " + type.name;
            if (!reader.errorField().empty()) error += ", field '" + reader.errorField() + "'";
            error += ": " + reader.errorProblem();
            return nullptr;
        }
        store.cache.emplace(key, CachedAsset{type.key, asset});
        return asset;
    }

    std::shared_ptr<void> LoadSharedAsset(const std::string& key, const TypeInfo& type, std::string& problem) override {
        bool missing = false;
        return Load(key, type, problem, missing);
    }
};

}  // namespace

const std::filesystem::path& Assets::Root() {
    auto& root = Store().root;
    if (!root) root = FindRoot();
    return *root;
}

void Assets::SetRoot(std::filesystem::path root) {
    if (root.empty()) Store().root.reset();
    else Store().root = std::move(root);
    UnloadAll();
}

std::filesystem::path Assets::PathOf(std::string_view key) { return Root() / (std::string(key) + ".json"); }

bool Assets::Exists(std::string_view key) {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(key), ec);
}

std::shared_ptr<void> Assets::LoadData(std::string_view key, const TypeInfo& type) {
    AssetLoader loader;
    std::string error;
    bool missing = false;
    auto asset = loader.Load(std::string(key), type, error, missing);
    if (!asset && !missing) Debug::LogError(error);
    return asset;
}

void Assets::Unload(std::string_view key) { Store().cache.erase(std::string(key)); }

void Assets::UnloadAll() { Store().cache.clear(); }

}  // namespace Eng
