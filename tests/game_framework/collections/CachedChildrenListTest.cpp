/*
 * Checks a component list that collects the components below its owner once and from then on
 * behaves like an ordinary list. The collecting waits for the first use; later changes in the
 * scene show up only after an explicit Cache, and edits to the list leave the scene alone. A
 * custom list can take the place of the collected one, and the last test covers a helper that
 * looks up a single component on demand.
 */
#include "game_framework/collections/CachedChildrenList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"

using namespace OrvikCore::Game;

namespace {

struct Unit : Eng::Behaviour {};

// Opens the protected options of the list to the tests. They are set before the first access,
// because that access fixes the contents.
struct Units : CachedChildrenList<Unit> {
    void UseCustom(std::vector<Unit*> units) {
        _useCustomList = true;
        _customList.assign(units.begin(), units.end());
    }
    void SkipInactive() { _includeInactive = false; }
    List& custom() { return _customList; }
};

class CachedChildrenListTest : public ::testing::Test {
protected:
    // Units a, b (inactive) and c below the list; d elsewhere.
    CachedChildrenListTest() {
        Eng::SceneObject* root = Eng::SceneObject::Create("Row");
        // Added while the row has no children yet. The tests still find them, so nothing is
        // collected when the component is added.
        units = root->AddComponent<Units>();
        a = Eng::SceneObject::Create("A", root->transform())->AddComponent<Unit>();
        Eng::SceneObject* group = Eng::SceneObject::Create("Group", root->transform());
        // One level deeper than a and c, which shows that the search goes through the whole
        // subtree and that b keeps its place between them.
        b = Eng::SceneObject::Create("B", group->transform())->AddComponent<Unit>();
        b->sceneObject()->SetActive(false);
        c = Eng::SceneObject::Create("C", root->transform())->AddComponent<Unit>();
        d = Eng::SceneObject::Create("D")->AddComponent<Unit>();
    }
    std::vector<Unit*> All() {
        std::vector<Unit*> out;
        units->ForEach([&](Unit* u) { out.push_back(u); });
        return out;
    }
    Eng::Engine engine;
    Units* units;
    Unit *a, *b, *c, *d;
};

TEST_F(CachedChildrenListTest, FoundOnceInHierarchyOrderInactiveOnesIncluded) {
    EXPECT_EQ(All(), (std::vector<Unit*>{a, b, c}));
    // The first read above has already fixed the list at three, so this unit stays unseen until
    // Cache collects again.
    Eng::SceneObject::Create("Late", units->transform())->AddComponent<Unit>();
    EXPECT_EQ(units->Count(), 3) << "not rebuilt when the hierarchy changes";
    units->Cache();
    EXPECT_EQ(units->Count(), 4);
}

TEST_F(CachedChildrenListTest, ActiveOnlyWhenAskedTo) {
    units->SkipInactive();
    EXPECT_EQ(All(), (std::vector<Unit*>{a, c}));
}

// Step by step from a, b, c: Set gives a, d, c; Insert gives b, a, d, c; Remove gives b, a, c;
// RemoveAt(2) gives b, a; Add gives b, a, d. The second Remove finds no d and returns false.
TEST_F(CachedChildrenListTest, ListOperationsChangeTheListNotTheHierarchy) {
    units->Set(1, d);
    EXPECT_EQ(All(), (std::vector<Unit*>{a, d, c}));
    EXPECT_EQ(units->IndexOf(c), 2);
    EXPECT_FALSE(units->Contains(b));
    units->Insert(0, b);
    EXPECT_TRUE(units->Remove(d));
    EXPECT_FALSE(units->Remove(d));
    units->RemoveAt(2);
    units->Add(d);
    EXPECT_EQ(All(), (std::vector<Unit*>{b, a, d}));
    // Three entries from offset 1 fill the four slots exactly and leave slot 0 untouched. From
    // offset 2 they would need five, which is why the later CopyTo throws.
    std::vector<Unit*> copy(4, nullptr);
    units->CopyTo(copy, 1);
    EXPECT_EQ(copy, (std::vector<Unit*>{nullptr, b, a, d}));
    EXPECT_EQ(b->transform()->parent()->name(), "Group");
    EXPECT_EQ((*units)[0], b);
    // With three entries the last valid index is 2; an index equal to the count is rejected, for
    // reading and for RemoveAt alike.
    EXPECT_THROW((*units)[3], std::out_of_range);
    EXPECT_THROW(units->RemoveAt(3), std::out_of_range);
    EXPECT_THROW(units->CopyTo(copy, 2), std::out_of_range);
    units->Clear();
    EXPECT_EQ(units->Count(), 0);
    EXPECT_FALSE(units->IsReadOnly());
}

TEST_F(CachedChildrenListTest, TheCustomListIsSharedNotCopied) {
    units->UseCustom({c, d});
    EXPECT_TRUE(units->UseCustomList());
    // Addresses are compared, not contents: an Add through the component must land in the custom
    // list itself, as the third entry.
    EXPECT_EQ(&units->list(), &units->custom());
    units->Add(a);
    EXPECT_EQ(units->custom().size(), 3u);
    EXPECT_EQ(units->custom()[2], a);
}

// A lookup that finds nothing is not remembered as the answer, so a component added later is still
// found.
TEST_F(CachedChildrenListTest, ACachedComponentIsFetchedAtTheFirstRequestThatFindsOne) {
    Eng::SceneObject* o = Eng::SceneObject::Create("Owner");
    auto* owner = o->AddComponent<Unit>();
    CachedComponent<Units> cached(owner);
    EXPECT_EQ(cached.value(), nullptr);
    auto* list = o->AddComponent<Units>();
    EXPECT_EQ(cached.value(), list);
    EXPECT_EQ(cached.owner(), owner);
}

}  // namespace
