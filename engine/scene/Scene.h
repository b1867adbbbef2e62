#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace Eng {

class SceneObject;
namespace detail {
class SceneRuntime;
}

// A named set of root objects. Several scenes can be loaded at once; new objects go into the
// engine's active scene unless told otherwise. Scenes are made and unloaded through the Engine.
class Scene final : public Object {
public:
    ~Scene() override;

    bool isLoaded() const { return _loaded; }
    int rootCount() const { return static_cast<int>(_roots.size()); }
    SceneObject* GetRootAt(int index) const;
    // Clears `out` first.
    void GetRootObjects(std::vector<SceneObject*>& out) const;
    std::vector<SceneObject*> GetRootObjects() const;

private:
    friend class Engine;
    friend class SceneObject;
    friend class Transform;
    friend class detail::SceneRuntime;

    explicit Scene(std::string_view name);

    std::vector<std::unique_ptr<SceneObject>> _roots;
    bool _loaded = true;
};

}  // namespace Eng
