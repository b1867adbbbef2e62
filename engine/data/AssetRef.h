#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/AsyncOperation.h"
#include "engine/scene/Ref.h"

namespace Eng {

class SceneObject;
class Transform;

// The load of a template by key, over two frames: the asset is found (progress 0.5), then built
// (done). A missing or malformed asset fails it, with an error in the log.
class AssetLoadOperation final : public AsyncOperation {
public:
    const std::string& key() const { return _key; }
    // The loaded template (owned by the asset cache), once done; null after a failure.
    SceneObject* Result() const { return _result.Get(); }

private:
    friend class AssetRef;
    friend struct AssetRefAccess;
    explicit AssetLoadOperation(std::string key) : _key(std::move(key)) {}
    void Advance() override;

    std::string _key;
    Ref<SceneObject> _result;
    int _stage = 0;
};

// A new instance of a template by key, made one frame after the template is loaded (the load is
// started when needed). Fails when the load fails, or when the parent it was given has gone.
class InstantiateOperation final : public AsyncOperation {
public:
    SceneObject* Result() const { return _result.Get(); }

private:
    friend class AssetRef;
    friend struct AssetRefAccess;
    InstantiateOperation(std::string key, Transform* parent);
    void Advance() override;

    std::string _key;
    Ref<Transform> _parent;
    bool _hadParent;
    std::shared_ptr<AssetLoadOperation> _load;  // the load this instance holds, when it had to load
    Ref<SceneObject> _result;
    int _stage = 0;
};

// A reference to an asset by its key, loaded later by whoever holds it (levels, windows).
// The key is the asset's path under the assets root without ".json": "levels/Level01".
//
// Loading goes through one shared record per key, whichever reference asks: a template loaded
// through one reference is loaded for every reference with the same key. The template stays loaded
// until every LoadAssetAsync has been matched by a ReleaseAsset and every instance that had to
// load it has been released or destroyed.
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string key) : _key(std::move(key)) {}

    const std::string& key() const { return _key; }
    bool IsValid() const { return !_key.empty(); }
    // Whether the key can name an asset at all: not empty, relative, and staying under the root.
    bool RuntimeKeyIsValid() const;
    // The asset's id: references compare by it.
    const std::string& AssetGUID() const { return _key; }

    // Starts loading the template, or gives the load already made or running.
    std::shared_ptr<AssetLoadOperation> LoadAssetAsync() const;
    // The load made or running for this key, or null (never loaded, released, or failed).
    std::shared_ptr<AssetLoadOperation> OperationHandle() const;
    // The loaded template, or null.
    SceneObject* Asset() const;
    // Gives back one LoadAssetAsync.
    void ReleaseAsset() const;

    // A new instance under `parent` (null: a root of the active scene), keeping its local pose.
    std::shared_ptr<InstantiateOperation> InstantiateAsync(Transform* parent = nullptr) const;
    // Destroys an instance made by InstantiateAsync of this key and gives back its load; false
    // (and nothing done) for any other object.
    bool ReleaseInstance(SceneObject* instance) const;

    bool operator==(const AssetRef& other) const { return _key == other._key; }

private:
    std::string _key;
};

}  // namespace Eng
