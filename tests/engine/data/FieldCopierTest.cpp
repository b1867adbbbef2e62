/*
 * Checks that FieldCopier carries values from one object to another when each describes its fields
 * to a visitor. CopyFields passes the two Fields calls as separate callbacks, so the copier has to
 * pair what the source lists with what the target lists. The first test fills every field of
 * KindsSettings; the second uses two objects whose lists differ.
 */
#include "engine/data/FieldCopier.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/data/FieldKinds.h"

namespace {

using namespace DataTest;
using Eng::FieldCopier;
using Eng::FieldVisitor;

template <class T>
void CopyFields(T& from, T& to) {
    FieldCopier().Copy([&](FieldVisitor& v) { from.Fields(v); }, [&](FieldVisitor& v) { to.Fields(v); }, nullptr);
}

TEST(FieldCopierTest, CopiesEveryKindDeeplyAndSharesSharedAssets) {
    KindsSettings source;
    source.flag = true;
    source.count = 3;
    source.big = -5'000'000'000LL;
    source.ratio = 0.75f;
    source.money = 12.5;
    source.label = "copied";
    source.v2 = {1, 2};
    source.cell = {3, 4};
    source.v3 = {5, 6, 7};
    source.v4 = {8, 9, 10, 11};
    source.rotation = Eng::Quaternion::Euler(10, 20, 30);
    source.tint = Eng::Color(0.1f, 0.2f, 0.3f, 0.4f);
    source.level = Eng::AssetRef("levels/Level02");
    source.speed = Speed::Fast;
    source.unnamed = Unnamed::One;
    source.entry = {"e", {1, 1}};
    source.entries = {{"a", {2, 2}}, {"b", {3, 3}}};
    source.numbers = {};
    source.switches = {false, true};
    source.grid = {{1, 2}, {}, {3}};
    source.booster = std::make_shared<Booster>();

    KindsSettings target;
    // Starts with longer lists than the source, so the copy must shrink them: numbers goes from
    // three elements to none, entries from three to two.
    target.numbers = {1, 2, 3};
    target.entries = {{"x", {0, 0}}, {"y", {0, 0}}, {"z", {0, 0}}};
    CopyFields(source, target);
    EXPECT_EQ(target, source);
    EXPECT_EQ(target.booster, source.booster);

    // If the target shared these strings or vectors, it would now show "changed" and a row of
    // three.
    source.entries[0].id = "changed";
    source.grid[0].push_back(9);
    EXPECT_EQ(target.entries[0].id, "a");
    EXPECT_EQ(target.grid[0].size(), 2u);
}

// A description that depends on the values breaks cloning; that is a bug in the class.
struct Conditional {
    bool detailed = false;  // not a field
    int level = 0;
    int more = 0;
    void Fields(FieldVisitor& v) {
        v.Field("level", level);
        if (detailed) v.Field("more", more);
    }
};

TEST(FieldCopierTest, ADescriptionThatDependsOnValuesIsAProgrammingError) {
    // detailed is true in from and false in to, so one side lists level and more, the other only
    // level.
    Conditional from{true, 1, 2};
    Conditional to;
    EXPECT_THROW(CopyFields(from, to), std::logic_error);
}

}  // namespace
