#pragma once

#include <string>
#include <utility>

namespace Eng {

// A reference to an asset by its key, loaded later by whoever holds it (levels, windows).
// The key is the asset's path under the assets root without ".json": "levels/Level01".
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string key) : _key(std::move(key)) {}

    const std::string& key() const { return _key; }
    bool IsValid() const { return !_key.empty(); }

    bool operator==(const AssetRef&) const = default;

private:
    std::string _key;
};

}  // namespace Eng
