#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Eng {

// Position in the hierarchy: a parent and ordered children. Every scene object has exactly one.
class Transform : public Component {
public:
    Transform() = default;

    Transform* parent() const;
    // Moves the object under `parent` (null: to the root of its scene), as the last child. With
    // worldPositionStays the world pose is kept, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // True for this transform itself and for any of its descendants.
    bool IsChildOf(const Transform* parent) const;

private:
    friend class SceneObject;
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    void CopyPoseFrom(const Transform& other);
};

}  // namespace Eng
