#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/TypeKey.h"
#include "engine/data/AssetRef.h"
#include "engine/data/TypeInfo.h"
#include "engine/text/EnumNames.h"

namespace Eng {

struct Vector2;
struct Vector2Int;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Color;
class FieldVisitor;
class Object;
template <class T>
class Ref;

// Type-erased handles the visitor receives for fields whose C++ type it cannot know.
class EnumField {
public:
    virtual ~EnumField() = default;
    virtual std::int64_t Get() const = 0;
    virtual void Set(std::int64_t value) = 0;
    // Null when the enumeration has no names (ENG_ENUM_NAMES); documents then give plain integers.
    virtual const EnumNameTable* Names() const = 0;
    virtual TypeKey Type() const = 0;
};

class StructField {
public:
    virtual ~StructField() = default;
    virtual void Visit(FieldVisitor& visitor) = 0;
    virtual TypeKey Type() const = 0;
};

class ListField {
public:
    virtual ~ListField() = default;
    virtual std::size_t Size() const = 0;
    virtual void Resize(std::size_t size) = 0;
    // Visits element `index` as a field with an empty name.
    virtual void VisitElement(std::size_t index, FieldVisitor& visitor) = 0;
};

// A shared data asset held by `std::shared_ptr<T>` (settings, data configs), written {"asset": key}.
class SharedAssetField {
public:
    virtual ~SharedAssetField() = default;
    virtual const TypeInfo& Info() const = 0;
    virtual std::shared_ptr<void> Get() const = 0;
    // `asset` must hold an instance of exactly Info()'s class.
    virtual void Set(std::shared_ptr<void> asset) = 0;
};

// A weak reference to an engine object (`Ref<T>`: a scene object or a component), written
// {"ref": ...} to point inside the same document or {"asset": key} to point at a template.
class ReferenceField {
public:
    virtual ~ReferenceField() = default;
    virtual TypeKey Type() const = 0;
    virtual Object* Get() const = 0;
    // Points the reference at `target` when it is a T; otherwise leaves it and returns false.
    virtual bool Set(Object* target) = 0;
    // The same handle, for loaders that resolve the reference after the whole document is built.
    virtual std::unique_ptr<ReferenceField> Clone() const = 0;
};

// How a field type that is not built in takes part in visiting: specialise with
// `static void Visit(FieldVisitor&, std::string_view name, T& value)`.
template <class T, class = void>
struct FieldTraits;

template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) { t.Fields(v); };

template <class T>
concept HasFieldTraits = requires(FieldVisitor& v, std::string_view n, T& t) { FieldTraits<T>::Visit(v, n, t); };

// Every serialisable class describes its fields once, in a member `void Fields(Eng::FieldVisitor& v)`
// that calls `v.Field("name", _member)` for each field (a derived class calls its base's Fields
// first). Loading, cloning and inspection all walk that one description, so it must visit the
// same fields in the same order whatever the values are.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    template <class T>
    void Field(std::string_view name, T& value);

    virtual void Visit(std::string_view name, bool& value) = 0;
    virtual void Visit(std::string_view name, int& value) = 0;
    virtual void Visit(std::string_view name, std::int64_t& value) = 0;
    virtual void Visit(std::string_view name, float& value) = 0;
    virtual void Visit(std::string_view name, double& value) = 0;
    virtual void Visit(std::string_view name, std::string& value) = 0;
    virtual void Visit(std::string_view name, Vector2& value) = 0;
    virtual void Visit(std::string_view name, Vector2Int& value) = 0;
    virtual void Visit(std::string_view name, Vector3& value) = 0;
    virtual void Visit(std::string_view name, Vector4& value) = 0;
    virtual void Visit(std::string_view name, Quaternion& value) = 0;
    virtual void Visit(std::string_view name, Color& value) = 0;
    virtual void Visit(std::string_view name, AssetRef& value) = 0;
    virtual void Visit(std::string_view name, EnumField& field) = 0;
    virtual void Visit(std::string_view name, StructField& field) = 0;
    virtual void Visit(std::string_view name, ListField& field) = 0;
    virtual void Visit(std::string_view name, SharedAssetField& field) = 0;
    virtual void Visit(std::string_view name, ReferenceField& field) = 0;
};

namespace detail {

template <class T>
inline constexpr bool isVisitorPrimitive =
    std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, Vector2> || std::is_same_v<T, Vector2Int> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Color> ||
    std::is_same_v<T, AssetRef>;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class E>
class EnumFieldOf final : public EnumField {
public:
    explicit EnumFieldOf(E& value) : _value(value) {}
    std::int64_t Get() const override { return static_cast<std::int64_t>(_value); }
    void Set(std::int64_t value) override { _value = static_cast<E>(value); }
    const EnumNameTable* Names() const override {
        if constexpr (NamedEnum<E>) return &EngEnumNames(E{});
        else return nullptr;
    }
    TypeKey Type() const override { return TypeKey::Of<E>(); }

private:
    E& _value;
};

template <class T>
class StructFieldOf final : public StructField {
public:
    explicit StructFieldOf(T& value) : _value(value) {}
    void Visit(FieldVisitor& visitor) override { _value.Fields(visitor); }
    TypeKey Type() const override { return TypeKey::Of<T>(); }

private:
    T& _value;
};

template <class V>
class ListFieldOf final : public ListField {
public:
    explicit ListFieldOf(V& list) : _list(list) {}
    std::size_t Size() const override { return _list.size(); }
    void Resize(std::size_t size) override { _list.resize(size); }
    void VisitElement(std::size_t index, FieldVisitor& visitor) override {
        if constexpr (std::is_same_v<typename V::value_type, bool>) {
            bool element = _list[index];  // vector<bool> hands out proxies
            visitor.Field(std::string_view{}, element);
            _list[index] = element;
        } else {
            visitor.Field(std::string_view{}, _list[index]);
        }
    }

private:
    V& _list;
};

template <class T>
class SharedAssetFieldOf final : public SharedAssetField {
public:
    explicit SharedAssetFieldOf(std::shared_ptr<T>& value) : _value(value) {}
    const TypeInfo& Info() const override { return DescribeType<T>(); }
    std::shared_ptr<void> Get() const override { return _value; }
    void Set(std::shared_ptr<void> asset) override { _value = std::static_pointer_cast<T>(std::move(asset)); }

private:
    std::shared_ptr<T>& _value;
};

template <class T>
class RefFieldOf final : public ReferenceField {
public:
    explicit RefFieldOf(Ref<T>& value) : _value(value) {}
    TypeKey Type() const override { return TypeKey::Of<T>(); }
    Object* Get() const override { return _value.Get(); }
    bool Set(Object* target) override {
        if (!target) {
            _value = Ref<T>();
            return true;
        }
        T* typed = dynamic_cast<T*>(target);
        if (!typed) return false;
        _value = Ref<T>(typed);
        return true;
    }
    std::unique_ptr<ReferenceField> Clone() const override { return std::make_unique<RefFieldOf>(_value); }

private:
    Ref<T>& _value;
};

template <class>
inline constexpr bool unsupportedField = false;

}  // namespace detail

template <class T>
void FieldVisitor::Field(std::string_view name, T& value) {
    if constexpr (detail::isVisitorPrimitive<T>) {
        Visit(name, value);
    } else if constexpr (std::is_enum_v<T>) {
        detail::EnumFieldOf<T> field(value);
        Visit(name, static_cast<EnumField&>(field));
    } else if constexpr (HasFieldTraits<T>) {
        FieldTraits<T>::Visit(*this, name, value);
    } else if constexpr (detail::IsVector<T>::value) {
        detail::ListFieldOf<T> field(value);
        Visit(name, static_cast<ListField&>(field));
    } else if constexpr (detail::IsRef<T>::value) {
        detail::RefFieldOf<typename detail::IsRef<T>::Target> field(value);
        Visit(name, static_cast<ReferenceField&>(field));
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        detail::SharedAssetFieldOf<typename T::element_type> field(value);
        Visit(name, static_cast<SharedAssetField&>(field));
    } else if constexpr (HasFields<T>) {
        detail::StructFieldOf<T> field(value);
        Visit(name, static_cast<StructField&>(field));
    } else {
        static_assert(detail::unsupportedField<T>, "this type cannot be a field");
    }
}

}  // namespace Eng
