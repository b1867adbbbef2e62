#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/TypeKey.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeInfo.h"

namespace Eng {

// Maps type names to factories. Types register themselves before main through ENG_REGISTER_TYPE,
// so the registry is complete whenever game code runs.
class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(TypeKey key);
    // By the dynamic type of an instance: typeid(*component).
    static const TypeInfo* Find(const std::type_info& type);
    template <class T>
    static const TypeInfo* Find() {
        return Find(TypeKey::Of<T>());
    }
    // Every registered type, in registration order.
    static std::vector<const TypeInfo*> All();

    // "Ns::Outer::Foo<int>" -> "Foo<int>": the default document name of a type.
    static std::string_view SimpleName(std::string_view qualifiedName) { return detail::SimpleTypeName(qualifiedName); }
    template <class T>
    static std::string_view SimpleName() {
        return SimpleName(TypeKey::Of<T>().Name());
    }

    // A name or type registered twice is a programming error (throws std::logic_error).
    static void Add(TypeInfo info);
};

template <class T>
struct TypeRegistrar {
    explicit TypeRegistrar(std::string_view name = {}) {
        static_assert(HasFields<T>, "a registered type declares void Fields(Eng::FieldVisitor&)");
        TypeRegistry::Add(detail::MakeTypeInfo<T>(name));
    }
};

#define ENG_DETAIL_CAT2(a, b) a##b
#define ENG_DETAIL_CAT(a, b) ENG_DETAIL_CAT2(a, b)

// Registers a serialisable class under its simple name; write it once, in the class's .cpp file.
#define ENG_REGISTER_TYPE(T) \
    static const ::Eng::TypeRegistrar<T> ENG_DETAIL_CAT(engTypeRegistrar_, __COUNTER__) {}
// The same under an explicit document name, for classes whose simple names collide.
#define ENG_REGISTER_TYPE_AS(T, name) \
    static const ::Eng::TypeRegistrar<T> ENG_DETAIL_CAT(engTypeRegistrar_, __COUNTER__) { name }

}  // namespace Eng
