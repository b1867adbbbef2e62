/*
 * Tests of type keys, which give a type a full readable name, an equality and a hash. The nested
 * and templated types below check that scopes and template arguments stay part of the name.
 */
#include "engine/core/TypeKey.h"

#include <gtest/gtest.h>

namespace Outer {
struct Plain {};
struct Holder {
    struct Nested {};
};
template <class T>
struct Box {};
}  // namespace Outer

using Eng::TypeKey;

TEST(TypeKey, NamesAreFullAndDistinct) {
    EXPECT_EQ(TypeKey::Of<Outer::Plain>().Name(), "Outer::Plain");
    EXPECT_EQ(TypeKey::Of<Outer::Holder::Nested>().Name(), "Outer::Holder::Nested");
    EXPECT_EQ(TypeKey::Of<Outer::Box<int>>().Name(), "Outer::Box<int>");
    EXPECT_NE(TypeKey::Of<Outer::Box<int>>(), TypeKey::Of<Outer::Box<float>>());
}

TEST(TypeKey, EqualForTheSameTypeWhateverItsQualifiers) {
    // Const and reference are dropped, so a type has one key however it is passed.
    EXPECT_EQ(TypeKey::Of<Outer::Plain>(), TypeKey::Of<const Outer::Plain&>());
    EXPECT_EQ(TypeKey::Of<Outer::Plain>().Hash(), TypeKey::Of<Outer::Plain>().Hash());
    EXPECT_NE(TypeKey::Of<Outer::Plain>().Hash(), TypeKey::Of<Outer::Holder>().Hash());
    EXPECT_FALSE(TypeKey().IsValid());
}
