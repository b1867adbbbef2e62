#pragma once

#include <functional>

#include "engine/data/FieldVisitor.h"

namespace Eng {

// Copies every declared field of one instance onto another of the same class, by walking both
// with the class's one field description. References go through `remap`, so a clone can point
// at its own parts; shared assets are shared, not copied. A copier keeps its buffer between
// copies, so one can serve a whole tree.
class FieldCopier {
public:
    using Remap = std::function<Object*(Object*)>;
    using Walk = std::function<void(FieldVisitor&)>;

    // `visitSource` and `visitTarget` walk the fields of the source and the target.
    void Copy(const Walk& visitSource, const Walk& visitTarget, const Remap& remap);

private:
    enum class Kind : unsigned char {
        Bool, Int, Int64, Float, Double, String, Vector2, Vector2Int, Vector3, Vector4, Quaternion, Color,
        AssetRef, Enum, Struct, List, SharedAsset, Reference
    };
    struct Entry {
        Kind kind = Kind::Bool;
        const void* value = nullptr;  // the source field, for plain values
        std::int64_t number = 0;      // enum value or list size
        std::shared_ptr<void> asset = nullptr;
        Object* target = nullptr;
    };
    using Recording = std::vector<Entry>;
    template <class Derived>
    class PlainValues;
    class Recorder;
    class Writer;

    Recording _recording;
};

}  // namespace Eng
