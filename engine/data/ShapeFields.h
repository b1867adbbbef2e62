#pragma once

#include <string_view>

#include "engine/data/FieldVisitor.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

// Rectangles and boxes as fields, written as nested objects:
//   Rect   {"x": 0, "y": 0, "width": 1, "height": 1}
//   Bounds {"center": [0, 0, 0], "extents": [0.5, 0.5, 0.5]}
// The maths types stay free of the data layer, so their fields are described here.
namespace Eng {

namespace detail {
template <class T, void (*Walk)(FieldVisitor&, T&)>
class StructFieldWalk final : public StructField {
public:
    explicit StructFieldWalk(T& value) : _value(value) {}
    void Visit(FieldVisitor& visitor) override { Walk(visitor, _value); }
    TypeKey Type() const override { return TypeKey::Of<T>(); }

private:
    T& _value;
};

inline void WalkRect(FieldVisitor& v, Rect& r) {
    v.Field("x", r.x);
    v.Field("y", r.y);
    v.Field("width", r.width);
    v.Field("height", r.height);
}

inline void WalkBounds(FieldVisitor& v, Bounds& b) {
    v.Field("center", b.center);
    v.Field("extents", b.extents);
}
}  // namespace detail

template <>
struct FieldTraits<Rect> {
    static void Visit(FieldVisitor& v, std::string_view name, Rect& value) {
        detail::StructFieldWalk<Rect, &detail::WalkRect> field(value);
        v.Visit(name, static_cast<StructField&>(field));
    }
};

template <>
struct FieldTraits<Bounds> {
    static void Visit(FieldVisitor& v, std::string_view name, Bounds& value) {
        detail::StructFieldWalk<Bounds, &detail::WalkBounds> field(value);
        v.Visit(name, static_cast<StructField&>(field));
    }
};

}  // namespace Eng
