/*
 * Turns asset keys into files below the root or a mounted folder, and those files into objects
 * kept in one cache. Loads of data, templates and scenes each make an AssetLoader, which checks
 * the key, parses the JSON and fills a data object or builds a document; the static method then
 * logs any failure. The loader also serves as the reader's hooks, so an asset that names another
 * one loads it on the way, and the set of keys in progress stops cycles. Textures share the cache
 * but are read without the loader. Changing the root or a mount empties the cache, because a key
 * may then name a different file.
 */
#include "engine/data/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/ProcessState.h"
#include "engine/data/Document.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/json/ParseJson.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"

namespace Eng {
namespace {

// The type is what makes it valid to cast the untyped pointer back, so it is compared before each
// cast. Textures are stored in the same form.
struct CachedAsset {  // a data asset, or the TemplateAsset of a template
    TypeKey type;
    std::shared_ptr<void> asset;
};

struct Mounted {
    std::string prefix;  // with its trailing '/'
    std::filesystem::path folder;
};

// Data assets, templates and textures share one cache, so a key holds just one of them at a time.
struct AssetStore {
    std::optional<std::filesystem::path> root;
    std::vector<Mounted> mounts;
    std::unordered_map<std::string, CachedAsset> cache;
    std::unordered_set<std::string> loading;  // keys being read, to catch assets that refer back to themselves
};

AssetStore& Store() {
    // Built on first use, so it is ready even when the static initialization of another source
    // file asks for it.
    static AssetStore store;
    return store;
}

std::filesystem::path FindRoot() {
    if (const char* env = std::getenv("PRECINCT_ASSETS"); env && *env) return env;
    std::error_code ec;
    // The error code keeps a failed lookup from throwing; the search then falls through to the
    // source tree's folder.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && std::filesystem::is_directory(exe.parent_path() / "assets", ec)) return exe.parent_path() / "assets";
    return PRECINCT_SOURCE_ASSETS;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    // Binary mode matters because PNG files are read through here as well as JSON.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// A key names a file below the root: names joined by '/', none empty, "." or "..", so that no key
// reaches outside the root.
bool IsInsideRoot(std::string_view key) {
    // A NUL would cut the path short when it reaches the system, and a backslash separates names
    // on some platforms, so neither may appear.
    if (key.empty() || key.find('\\') != std::string_view::npos || key.find('\0') != std::string_view::npos) return false;
    // Checks one name per round. For "a/../b" the first name is "a" and begin moves to 2; the
    // second name is "..", so the key is refused.
    for (std::size_t begin = 0;;) {
        const std::size_t end = key.find('/', begin);
        const std::string_view name =
            key.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
        if (name.empty() || name == "." || name == "..") return false;
        if (end == std::string_view::npos) return true;
        begin = end + 1;
    }
}

std::string OutsideRoot(std::string_view key) {
    return "asset key '" + std::string(key) + "' is not a path inside the assets folder";
}

// Logs what the reader of `file` noted but did not fail on.
void LogNotes(const std::string& file, const std::string& typeName, const JsonFieldReader& reader) {
    for (const JsonFieldReader::Note& note : reader.notes())
        Debug::LogWarning("In '" + file + "': " + typeName + ", field '" + note.field + "': " + note.problem);
}

// The objects of a template document, kept dormant and outside every scene.
struct TemplateAsset {
    std::vector<std::unique_ptr<SceneObject>> roots;
};

class AssetLoader final : public JsonReadHooks {
public:
    // The asset, or null with `error` set; `missing` tells a missing file from a malformed one.
    std::shared_ptr<void> Load(const std::string& key, const TypeInfo& type, std::string& error, bool& missing) {
        // `error` must come in empty: Cached returns null both for a key that is not cached and
        // for one of another type, and only the text in `error` tells them apart.
        if (auto cached = Cached(key, type.key, type.name, error)) return cached;
        if (!error.empty()) return nullptr;
        if (!type.createData) {
            error = "Cannot load '" + key + ".json': " + type.name + " is not a data class";
            return nullptr;
        }
        auto json = Parse(key, error, missing);
        if (!json) return nullptr;
        std::shared_ptr<void> asset = type.createData();
        // Marked only after Parse, which refuses keys already in the set and would otherwise
        // refuse this one. If A names B and B names A, the second request for A finds no cache
        // entry yet, reaches Parse and fails there instead of recursing without end.
        Loading guard(key);
        JsonFieldReader reader(this);
        if (!reader.Read(*json, type.name, [&](FieldVisitor& v) { type.visitFields(asset.get(), v); })) {
            // Builds a text such as "Cannot load 'k.json': Type, field 'f': problem"; the field
            // part is left out when the reader names none.
            error = "Cannot load '" + key + ".json': " + type.name;
            if (!reader.errorField().empty()) error += ", field '" + reader.errorField() + "'";
            error += ": " + reader.errorProblem();
            return nullptr;
        }
        LogNotes(key + ".json", type.name, reader);
        // Stored only after a complete read, so a half-filled object is never handed out from the
        // cache.
        Store().cache.emplace(key, CachedAsset{type.key, asset});
        return asset;
    }

    SceneObject* LoadTemplate(const std::string& key, std::string& error, bool& missing) {
        // Templates are filed under the SceneObject key although the stored object is a
        // TemplateAsset, so that key must go with this cast and no other.
        const TypeKey templateKey = TypeKey::Of<SceneObject>();
        if (auto cached = Cached(key, templateKey, "a template", error)) {
            // front() relies on the single-root check below, which keeps other documents out of
            // the cache.
            SceneObject* root = static_cast<TemplateAsset*>(cached.get())->roots.front().get();
            if (!root->destroyed()) return root;
            // The old entry has to go first, since emplace at the end would leave an existing one
            // in place.
            Store().cache.erase(key);  // someone destroyed it: load it afresh
        }
        if (!error.empty()) return nullptr;
        auto json = Parse(key, error, missing);
        if (!json) return nullptr;
        auto asset = std::make_shared<TemplateAsset>();
        std::vector<SceneObject*> roots;
        Loading guard(key);
        // With no scene given, the objects go into `asset->roots`, which owns them; `roots` only
        // lists them. A failed build frees them together with `asset`.
        if (!BuildDocument(*json, key + ".json", DocumentPlace{nullptr, &asset->roots}, *this, roots, error)) return nullptr;
        if (roots.size() != 1) {
            error = "Cannot load '" + key + ".json': a template has one root object, found " + std::to_string(roots.size());
            return nullptr;
        }
        Store().cache.emplace(key, CachedAsset{templateKey, asset});
        return roots.front();
    }

    bool LoadScene(const std::string& key, Scene& scene, std::string& error, bool& missing) {
        // Scenes skip the cache, so each call reads the file and builds new objects.
        auto json = Parse(key, error, missing);
        if (!json) return false;
        std::vector<SceneObject*> roots;
        Loading guard(key);
        if (!BuildDocument(*json, key + ".json", DocumentPlace{&scene, nullptr}, *this, roots, error)) return false;
        // Waking one root can destroy another. The Refs turn null when that happens, where the raw
        // pointers in `roots` would dangle.
        for (const Ref<SceneObject> root : std::vector<Ref<SceneObject>>(roots.begin(), roots.end()))
            if (root) root->Wake();
        return true;
    }

    std::shared_ptr<void> LoadSharedAsset(const std::string& key, const TypeInfo& type, std::string& problem) override {
        // The outer load's own `missing` is not touched, so an absent nested asset counts as an
        // error of the file that names it, not as that file being absent.
        bool missing = false;
        return Load(key, type, problem, missing);
    }

    bool ReadReference(const nlohmann::json& node, ReferenceField& field, const std::string&,
                       std::string& problem) override {
        const std::string* key = JsonFieldReader::AssetKey(node);
        if (!key) {
            problem = R"(a data asset has no objects to refer to; use {"asset": "key"})";
            return false;
        }
        bool missing = false;
        SceneObject* root = LoadTemplate(*key, problem, missing);
        // When the template fails to load, `problem` already holds the reason and AssignReference
        // is not called.
        return root && AssignReference(field, root, "template '" + *key + "'", problem);
    }

private:
    // Marks a key as being read, to catch assets that refer back to themselves.
    struct Loading {
        // A key has at most one guard at a time because Parse refuses keys already in the set, so
        // the destructor never removes another guard's mark. Early returns clear the mark too.
        explicit Loading(std::string key) : _key(std::move(key)) { Store().loading.insert(_key); }
        ~Loading() { Store().loading.erase(_key); }
        std::string _key;
    };

    // The cached asset under `key` if it is of type `type`; an error when it is of another type.
    static std::shared_ptr<void> Cached(const std::string& key, TypeKey type, const std::string& typeName,
                                        std::string& error) {
        AssetStore& store = Store();
        auto it = store.cache.find(key);
        if (it == store.cache.end()) return nullptr;
        if (it->second.type == type) return it->second.asset;
        const TypeKey cachedType = it->second.type;
        const std::string cachedName = cachedType == TypeKey::Of<SceneObject>()
                                           ? "a template"
                                           : std::string(detail::SimpleTypeName(cachedType.Name()));
        error = "asset '" + key + "' is already loaded as " + cachedName + ", not as " + typeName;
        return nullptr;
    }

    static std::optional<nlohmann::json> Parse(const std::string& key, std::string& error, bool& missing) {
        // Becomes true only when the file cannot be opened; a bad key, a cycle and invalid JSON
        // all leave it false, so that callers log them.
        missing = false;
        if (!IsInsideRoot(key)) {
            error = OutsideRoot(key);
            return std::nullopt;
        }
        if (Store().loading.contains(key)) {
            error = "asset '" + key + "' refers back to itself";
            return std::nullopt;
        }
        const auto text = ReadFile(Assets::PathOf(key));
        if (!text) {
            missing = true;
            error = "no asset '" + key + "'";
            return std::nullopt;
        }
        std::string problem;
        std::optional<nlohmann::json> json = ParseJson(*text, problem);
        if (!json) error = "Cannot load '" + key + ".json': invalid JSON: " + problem;
        return json;
    }
};

}  // namespace

const std::filesystem::path& Assets::Root() {
    auto& root = Store().root;
    // Searched for once and then kept. The returned reference is to the stored path, so it should
    // not be held across a SetRoot.
    if (!root) root = FindRoot();
    return *root;
}

void Assets::SetRoot(std::filesystem::path root) {
    if (root.empty()) Store().root.reset();
    else Store().root = std::move(root);
    // Keys are relative, so a cached asset could otherwise answer for a different file under the
    // new root.
    UnloadAll();
}
// A root set elsewhere (a test's folder) goes back to the default, with what was read from it.
ENG_REGISTER_PROCESS_RESET(Data, [] {
    // The default is searched for again to compare. When the root matches it and nothing is
    // mounted, the cache survives the reset.
    if (Store().root && *Store().root != FindRoot()) Assets::SetRoot({});
    if (!Store().mounts.empty()) {
        Store().mounts.clear();
        Assets::UnloadAll();
    }
});

void Assets::Mount(std::string_view prefix, std::filesystem::path folder) {
    // The '/' keeps a mount of "tests" from also catching keys such as "tests2/A".
    const std::string key = std::string(prefix) + "/";
    auto& mounts = Store().mounts;
    // Removing the old mount first covers both cases: a new folder replaces it, and an empty one
    // leaves it removed.
    std::erase_if(mounts, [&](const Mounted& m) { return m.prefix == key; });
    if (!folder.empty()) mounts.push_back({key, std::move(folder)});
    UnloadAll();
}

namespace {

// The file or folder of a key (or of a folder of keys): below its mount, else below the root.
std::filesystem::path Place(std::string_view key) {
    // The first mount that matches wins, in the order they were mounted. With "tests/" mounted on
    // F, "tests/levels/A.json" becomes F/levels/A.json.
    for (const Mounted& m : Store().mounts)
        if (key.starts_with(m.prefix)) return m.folder / std::string(key.substr(m.prefix.size()));
    return Assets::Root() / std::string(key);
}

}  // namespace

std::filesystem::path Assets::PathOf(std::string_view key) { return Place(std::string(key) + ".json"); }

bool Assets::Exists(std::string_view key) {
    std::error_code ec;
    // The error code makes a path that cannot be examined count as not existing instead of
    // throwing. Only ".json" files are looked for, so a texture's key alone gives false.
    return IsInsideRoot(key) && std::filesystem::is_regular_file(PathOf(key), ec);
}

std::shared_ptr<void> Assets::LoadData(std::string_view key, const TypeInfo& type) {
    AssetLoader loader;
    std::string error;
    bool missing = false;
    auto asset = loader.Load(std::string(key), type, error, missing);
    // A missing file gives null without a log entry, which lets callers treat an asset as
    // optional.
    if (!asset && !missing) Debug::LogError(error);
    return asset;
}

SceneObject* Assets::LoadTemplate(std::string_view key) {
    AssetLoader loader;
    std::string error;
    bool missing = false;
    SceneObject* root = loader.LoadTemplate(std::string(key), error, missing);
    if (!root && !missing) Debug::LogError(error);
    return root;
}

bool Assets::LoadScene(std::string_view key, Scene& scene) {
    AssetLoader loader;
    std::string error;
    bool missing = false;
    if (loader.LoadScene(std::string(key), scene, error, missing)) return true;
    // Unlike the other loads, a missing scene is logged too, with a text that names the file.
    Debug::LogError(missing ? "Cannot load '" + std::string(key) + ".json': no such file" : error);
    return false;
}

std::shared_ptr<Texture2D> Assets::LoadTexture(std::string_view key) {
    AssetStore& store = Store();
    const std::string name(key);
    // The key carries no extension, so a picture and a JSON asset of the same name compete for one
    // cache entry; whichever loaded first keeps it until it is unloaded.
    if (auto it = store.cache.find(name); it != store.cache.end()) {
        if (it->second.type != TypeKey::Of<Texture2D>()) {
            Debug::LogError("asset '" + name + "' is already loaded as another kind, not as a texture");
            return nullptr;
        }
        return std::static_pointer_cast<Texture2D>(it->second.asset);
    }
    if (!IsInsideRoot(name)) {
        Debug::LogError(OutsideRoot(name));
        return nullptr;
    }
    const std::filesystem::path path = Place(name + ".png");  // a mounted folder holds its own pictures
    const std::optional<std::string> bytes = ReadFile(path);
    // An absent picture gives null without logging, while one that cannot be decoded is reported
    // below.
    if (!bytes) return nullptr;
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (!texture->LoadImage({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()})) {
        Debug::LogError("Cannot load '" + name + ".png': not a readable PNG image");
        return nullptr;
    }
    texture->name = name;
    store.cache.emplace(name, CachedAsset{TypeKey::Of<Texture2D>(), texture});
    return texture;
}

std::vector<std::string> Assets::KeysIn(std::string_view folder) {
    std::vector<std::string> keys;
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    if (!folder.empty() && !IsInsideRoot(folder)) {  // empty: the root itself
        Debug::LogError(OutsideRoot(folder));
        return keys;
    }
    // The trailing '/' is needed for the lookup as well as for the keys: Place matches mounts by
    // prefixes ending in '/', so "tests/" finds the mounted folder itself where "tests" would not.
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    std::error_code ec;
    // A folder that does not exist sets the error code and gives an empty list. Subfolders are not
    // entered.
    for (const auto& entry : std::filesystem::directory_iterator(Place(prefix), ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        keys.push_back(prefix + entry.path().stem().string());
    }
    // Directory order is unspecified, so sorting gives callers the same order on each run.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Data assets and textures live on while someone holds their shared pointer. A template's objects
// belong to the cache entry, so they end here and Refs to them turn null.
void Assets::Unload(std::string_view key) { Store().cache.erase(std::string(key)); }

void Assets::UnloadAll() { Store().cache.clear(); }

}  // namespace Eng
