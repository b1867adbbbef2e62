/*
 * Checks lookups in the process-wide TypeRegistry, which the macros at namespace scope fill before
 * the tests run. A type can be found by its short name, by template argument or by typeid, and all
 * three lead to the same TypeInfo. Adding a name or a type that is already present throws.
 */
#include "engine/data/TypeRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace RegistryTestTypes {

struct Tuning {
    int level = 4;
    void Fields(Eng::FieldVisitor& v) { v.Field("level", level); }
};

template <class T>
struct Boxed {
    T value{};
    void Fields(Eng::FieldVisitor& v) { v.Field("value", value); }
};

struct Renamed {
    void Fields(Eng::FieldVisitor&) {}
};

}  // namespace RegistryTestTypes

ENG_REGISTER_TYPE(RegistryTestTypes::Tuning);
// Registers the int version alone; Boxed<float> has no entry and serves below as an unknown type.
ENG_REGISTER_TYPE(RegistryTestTypes::Boxed<int>);
ENG_REGISTER_TYPE_AS(RegistryTestTypes::Renamed, "SpecialName");

namespace {

using Eng::TypeRegistry;
using namespace RegistryTestTypes;

TEST(TypeRegistryTest, FindsRegisteredTypesByNameAndByType) {
    const Eng::TypeInfo* info = TypeRegistry::Find("Tuning");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info, TypeRegistry::Find<Tuning>());
    EXPECT_EQ(info, TypeRegistry::Find(typeid(Tuning)));
    EXPECT_EQ(info->key, Eng::TypeKey::Of<Tuning>());
    EXPECT_FALSE(info->IsComponent());

    // static_pointer_cast does no run-time check, so the type named here must be the one info
    // describes. Level 4 shows a default-constructed object.
    auto made = std::static_pointer_cast<Tuning>(info->createData());
    EXPECT_EQ(made->level, 4);

    EXPECT_EQ(TypeRegistry::Find("Boxed<int>"), TypeRegistry::Find<Boxed<int>>());
    EXPECT_EQ(TypeRegistry::Find("SpecialName"), TypeRegistry::Find<Renamed>());
    // A type registered under a special name is not found by its own, and Find does not shorten a
    // qualified name.
    EXPECT_EQ(TypeRegistry::Find("Renamed"), nullptr);
    EXPECT_EQ(TypeRegistry::Find("RegistryTestTypes::Tuning"), nullptr);
    EXPECT_EQ(TypeRegistry::Find<Boxed<float>>(), nullptr);
}

TEST(TypeRegistryTest, SimpleNamesDropNamespacesButKeepTemplateArguments) {
    EXPECT_EQ(TypeRegistry::SimpleName("Foo"), "Foo");
    EXPECT_EQ(TypeRegistry::SimpleName("A::B::Foo"), "Foo");
    // The qualifier before the template arguments goes, those inside stay. Cutting at the last
    // "::" would leave "Bar>".
    EXPECT_EQ(TypeRegistry::SimpleName("A::Foo<B::Bar>"), "Foo<B::Bar>");
    EXPECT_EQ(TypeRegistry::SimpleName<Boxed<int>>(), "Boxed<int>");
}

TEST(TypeRegistryTest, RegisteringANameOrATypeTwiceIsAProgrammingError) {
    // An unregistered type under a taken name, so that the name alone clashes. The second attempt
    // does the reverse.
    Eng::TypeInfo sameName = Eng::detail::MakeTypeInfo<Boxed<float>>("Tuning");
    try {
        TypeRegistry::Add(sameName);
        FAIL() << "expected std::logic_error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Type name 'Tuning' is registered twice");
    }
    try {
        TypeRegistry::Add(Eng::detail::MakeTypeInfo<Tuning>("Other"));
        FAIL() << "expected std::logic_error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Type 'RegistryTestTypes::Tuning' is registered twice");
    }
    // The rejected Add left no entry behind under the free name.
    EXPECT_EQ(TypeRegistry::Find("Other"), nullptr);
}

}  // namespace
