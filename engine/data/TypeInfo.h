#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/TypeKey.h"

namespace Eng {

class Component;
class FieldVisitor;
class SceneObject;

// How to make and walk instances of one serialisable class.
struct TypeInfo {
    std::string name;  // the name documents use: the simple class name unless registered otherwise
    TypeKey key;
    const std::type_info* rtti = nullptr;
    // Exactly one of the two factories is set, by what the class is: components are made on
    // their object (with the hooks their type overrides), data classes on their own.
    Component* (*addComponent)(SceneObject& object) = nullptr;
    std::function<std::shared_ptr<void>()> createData;
    // Walks the fields of an instance of exactly this class, given as void*.
    void (*visitFields)(void* instance, FieldVisitor& visitor) = nullptr;

    bool IsComponent() const { return addComponent != nullptr; }
};

namespace detail {
std::string_view SimpleTypeName(std::string_view qualifiedName);

// Templated on the object type only so that SceneObject need not be complete here.
template <class T, class O = SceneObject>
Component* AddComponentOf(O& object) {
    return object.template AddComponent<T>();
}

template <class T>
TypeInfo MakeTypeInfo(std::string_view name) {
    static_assert(std::is_default_constructible_v<T>, "a serialisable class needs a default constructor");
    TypeInfo info;
    info.key = TypeKey::Of<T>();
    info.rtti = &typeid(T);
    info.name = std::string(name.empty() ? SimpleTypeName(info.key.Name()) : name);
    if constexpr (std::is_base_of_v<Component, T>) {
        info.addComponent = &AddComponentOf<T>;
    } else {
        info.createData = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    }
    info.visitFields = [](void* instance, FieldVisitor& visitor) { static_cast<T*>(instance)->Fields(visitor); };
    return info;
}
}  // namespace detail

// The description of T under its simple name, whether or not T is registered.
template <class T>
const TypeInfo& DescribeType() {
    static const TypeInfo info = detail::MakeTypeInfo<T>({});
    return info;
}

}  // namespace Eng
