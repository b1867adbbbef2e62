/*
 * Counts who still needs each loaded template, so that it leaves the asset cache when the last
 * holder lets go. AssetRef turns a key into operations and hands the counting to AssetRefAccess,
 * which keeps one entry per key with its load, its count and the instances made from it. The
 * operations work step by step in Advance, reading through Assets and cloning through
 * Eng::Instantiate. An instance adds to the count only when no live load existed at the time it
 * was requested.
 */
#include "engine/data/AssetRef.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/scene/SceneObject.h"

namespace Eng {

// The shared record of every key loaded through references. It belongs to one engine: attached
// as a system only to learn when that engine goes, after which it starts empty.
struct AssetRefAccess final : public EngineSystem {
    struct Instance {
        Ref<SceneObject> object;
        bool holdsLoad;  // it had to load the template, so its end gives that load back
    };
    struct Entry {
        std::shared_ptr<AssetLoadOperation> load;
        // Holders of the load: LoadAssetAsync calls not yet given back, plus instantiations that
        // had to start the load themselves.
        int loads = 0;
        std::vector<Instance> instances;
    };

    static AssetRefAccess& Get() {
        static AssetRefAccess registry;
        Engine& engine = Engine::Get();
        // Counts made under one engine mean nothing to another, so they are cleared, without
        // unloading anything, before the registry attaches to the new one.
        if (registry.engine() != &engine) {
            if (registry.engine()) registry.engine()->RemoveSystem(registry);
            registry.entries.clear();
            engine.AddSystem(registry);
        }
        return registry;
    }

    // The entry of a live load (running, or done with its template still cached), else none.
    Entry* Find(const std::string& key) {
        auto it = entries.find(key);
        if (it == entries.end()) return nullptr;
        Entry& e = it->second;
        // Pruning comes first because it can bring the count to zero, which the check further down
        // turns into an unload.
        Prune(e);
        // A finished load whose Result is null has lost its template some other way, such as
        // Assets::UnloadAll. Its entry goes with its whole count, and there is nothing left to
        // unload.
        const bool gone = !e.load || (e.load->isDone() && (e.load->failed() || !e.load->Result()));
        if (gone) {
            entries.erase(it);
            return nullptr;
        }
        if (e.loads <= 0) {
            // Read before the erase, which destroys the entry that `e` refers to.
            const bool loaded = e.load->isDone();
            entries.erase(it);
            if (loaded) Assets::Unload(key);
            return nullptr;
        }
        return &e;
    }

    // One more holder of the key's load, starting the load when there is none.
    std::shared_ptr<AssetLoadOperation> Acquire(const std::string& key) {
        if (Entry* e = Find(key)) {
            ++e->loads;
            return e->load;
        }
        std::shared_ptr<AssetLoadOperation> op(new AssetLoadOperation(key));
        Entry& e = entries[key];
        e = Entry{op, 1, {}};
        op->Start();
        return op;
    }

    void Release(const std::string& key) {
        auto it = entries.find(key);
        if (it == entries.end()) return;
        // Two LoadAssetAsync calls for one key make the count 2: the first release leaves 1 and
        // returns here, the second reaches 0 and unloads.
        if (--it->second.loads > 0) return;
        const bool loaded = it->second.load && it->second.load->isDone() && !it->second.load->failed();
        entries.erase(it);
        if (loaded) Assets::Unload(key);
    }

    // Instances destroyed without a release (with their scene) give their loads back here.
    void Prune(Entry& e) {
        int dropped = 0;
        std::erase_if(e.instances, [&](const Instance& i) {
            if (i.object) return false;
            if (i.holdsLoad) ++dropped;
            return true;
        });
        e.loads -= dropped;
    }

    std::unordered_map<std::string, Entry> entries;
};

// ---- AssetRef -----------------------------------------------------------------------------------

bool AssetRef::RuntimeKeyIsValid() const {
    if (_key.empty() || _key.front() == '/' || _key.back() == '/') return false;
    std::size_t start = 0;
    while (start <= _key.size()) {
        // The last part has no '/' after it, so find gives npos and min turns that into the size.
        // For "levels/Level01" (14 characters) the parts are 0 to 6 and 7 to 14; start then
        // becomes 15 and ends the loop.
        const std::size_t end = std::min(_key.find('/', start), _key.size());
        const std::string_view part = std::string_view(_key).substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::shared_ptr<AssetLoadOperation> AssetRef::LoadAssetAsync() const {
    if (!RuntimeKeyIsValid()) {
        Debug::LogError("Cannot load an asset by the invalid key '" + _key + "'.");
        // This operation never enters the registry, so a ReleaseAsset for the same key finds no
        // entry and does nothing.
        std::shared_ptr<AssetLoadOperation> op(new AssetLoadOperation(_key));
        op->Complete(true);
        return op;
    }
    return AssetRefAccess::Get().Acquire(_key);
}

std::shared_ptr<AssetLoadOperation> AssetRef::OperationHandle() const {
    // Find is more than a lookup: it can drop a stale entry, or unload the template when its last
    // holding instance has been destroyed.
    AssetRefAccess::Entry* e = AssetRefAccess::Get().Find(_key);
    return e ? e->load : nullptr;
}

SceneObject* AssetRef::Asset() const {
    auto op = OperationHandle();
    return op && op->isDone() ? op->Result() : nullptr;
}

void AssetRef::ReleaseAsset() const { AssetRefAccess::Get().Release(_key); }

std::shared_ptr<InstantiateOperation> AssetRef::InstantiateAsync(Transform* parent) const {
    std::shared_ptr<InstantiateOperation> op(new InstantiateOperation(_key, parent));
    if (!RuntimeKeyIsValid()) {
        Debug::LogError("Cannot instantiate an asset by the invalid key '" + _key + "'.");
        op->Complete(true);
        return op;
    }
    AssetRefAccess& registry = AssetRefAccess::Get();
    // With a live load already there, `_load` stays null and the instance adds nothing to the
    // count; otherwise it becomes a holder itself.
    if (!registry.Find(_key)) op->_load = registry.Acquire(_key);
    op->Start();
    return op;
}

bool AssetRef::ReleaseInstance(SceneObject* instance) const {
    if (!instance) return false;
    AssetRefAccess& registry = AssetRefAccess::Get();
    auto it = registry.entries.find(_key);
    if (it == registry.entries.end()) return false;
    auto& instances = it->second.instances;
    auto found = std::find_if(instances.begin(), instances.end(),
                              [&](const AssetRefAccess::Instance& i) { return i.object == instance; });
    if (found == instances.end()) return false;
    // Copied out because the erase destroys the record. With the record gone, Prune cannot give
    // the same load back a second time.
    const bool holdsLoad = found->holdsLoad;
    instances.erase(found);
    Object::Destroy(instance);
    if (holdsLoad) registry.Release(_key);
    return true;
}

// ---- operations ---------------------------------------------------------------------------------

void AssetLoadOperation::Advance() {
    if (_stage == 0) {
        // Checked here because Assets::LoadTemplate gives null for a missing file without logging
        // it.
        if (!Assets::Exists(_key)) {
            Debug::LogError("Cannot load '" + _key + ".json': no such asset.");
            Complete(true);
            return;
        }
        SetProgress(0.5f);
        _stage = 1;
        return;
    }
    _result = Assets::LoadTemplate(_key);  // a malformed template has been reported by the loader
    Complete(!_result);
}

InstantiateOperation::InstantiateOperation(std::string key, Transform* parent)
    : _key(std::move(key)), _parent(parent), _hadParent(parent != nullptr) {}

void InstantiateOperation::Advance() {
    AssetRefAccess& registry = AssetRefAccess::Get();
    if (_load && !_load->isDone()) return;
    // Looked up again on each call, since the entry may have been erased between frames.
    AssetRefAccess::Entry* entry = registry.Find(_key);
    SceneObject* prefab = entry && entry->load->isDone() ? entry->load->Result() : nullptr;
    if (!prefab) {
        if (entry && !entry->load->isDone()) return;  // someone else's load is still running
        // Find has already erased the entry of a failed load, so there is no count to release
        // here.
        _load.reset();
        Complete(true);
        return;
    }
    if (_stage == 0) {  // one frame passes before the instance appears
        _stage = 1;
        return;
    }
    // A parent destroyed while waiting reads as null; `_hadParent` tells that apart from a null
    // parent, which asks for a scene root.
    if (_hadParent && !_parent) {
        if (_load) registry.Release(_key);
        Complete(true);
        return;
    }
    _result = Eng::Instantiate(prefab, _parent.Get());
    if (!_result) {
        if (_load) registry.Release(_key);
        Complete(true);
        return;
    }
    // The count taken by Acquire passes to the instance record, to be given back by
    // ReleaseInstance or Prune. Resetting `_load` afterwards drops only the pointer to the
    // operation.
    entry->instances.push_back({_result, _load != nullptr});
    _load.reset();
    Complete(false);
}

}  // namespace Eng
