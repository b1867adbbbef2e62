/*
 * Pins down the list and dictionary helpers: visiting, picking, removing, copying, resizing and
 * keyed lists. The helpers are called as static functions on containers built inside each test,
 * and results are compared with literal values. A recurring rule is that picking from an empty
 * list, or with a filter that rejects everything, returns a default-constructed value and does not
 * throw. The random helpers draw from the engine's shared generator, so their test seeds it before
 * relying on it.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector3.h"
#include "signals_toolkit/tools/ArrayExtensions.h"
#include "signals_toolkit/tools/ArrayUtils.h"
#include "signals_toolkit/tools/DictionaryExtensions.h"

using OrvikCore::Tools::ArrayExtensions;
using OrvikCore::Tools::ArrayUtils;
using OrvikCore::Tools::DictionaryExtensions;

namespace {
// A default-constructed Item has an empty name, which is how the tests below recognise that
// nothing was found.
struct Item {
    std::string name;
    float weight;
};
}  // namespace

// The callback receives the item and its index in the list, and a reverse walk keeps the real
// indices, giving 30 with 2 first.
TEST(ArrayExtensions, ForEachVisitsInOrderOrReverse) {
    std::vector<int> list{10, 20, 30};
    std::vector<std::pair<int, int>> visits;
    ArrayExtensions::ForEach(list, [&](int item, int index) { visits.emplace_back(item, index); });
    EXPECT_EQ(visits, (std::vector<std::pair<int, int>>{{10, 0}, {20, 1}, {30, 2}}));
    visits.clear();
    ArrayExtensions::ForEach(list, [&](int item, int index) { visits.emplace_back(item, index); }, true);
    EXPECT_EQ(visits, (std::vector<std::pair<int, int>>{{30, 2}, {20, 1}, {10, 0}}));
    // Forward: the count is read again, so elements appended on the way are visited too.
    int calls = 0;
    // The item is taken by value, so growing the list inside the callback cannot disturb it.
    // Appending on item 10 alone keeps the walk finite: 10, 20, 30 and the added 40 make four
    // calls.
    ArrayExtensions::ForEach(list, [&](int item, int) {
        ++calls;
        if (item == 10) list.push_back(40);
    });
    EXPECT_EQ(calls, 4);
    // Reverse: removing from the end while walking down is safe.
    std::vector<int> shrinking{1, 2, 3};
    std::vector<int> seen;
    ArrayExtensions::ForEach(shrinking, [&](int item, int) {
        seen.push_back(item);
        shrinking.pop_back();
    }, true);
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1}));
}

// Ties go to the earlier item: b and c share the top weight 5 and b wins, d and e share the lowest
// weight 1 and d wins. The optional filter is applied before comparing, so excluding b yields c.
TEST(ArrayExtensions, MinAndMaxItemKeepTheFirstOfEquals) {
    const std::vector<Item> items{{"a", 2}, {"b", 5}, {"c", 5}, {"d", 1}, {"e", 1}};
    const auto weight = [](const Item& i) { return i.weight; };
    EXPECT_EQ(ArrayExtensions::MaxItem(items, weight).name, "b");
    EXPECT_EQ(ArrayExtensions::MinItem(items, weight).name, "d");
    EXPECT_EQ(ArrayExtensions::MaxItem(items, weight, [](const Item& i) { return i.name != "b"; }).name, "c");
    EXPECT_EQ(ArrayExtensions::MinItem(items, weight, [](const Item& i) { return i.weight > 1; }).name, "a");
    EXPECT_EQ(ArrayExtensions::MaxItem(items, weight, [](const Item&) { return false; }).name, "");
    EXPECT_EQ(ArrayExtensions::MaxItem(std::vector<Item>{}, weight).name, "");
    // For lists of pointers the default value is null, so a caller has to check the result before
    // dereferencing it.
    const std::vector<std::shared_ptr<Item>> pointers{std::make_shared<Item>(Item{"x", 3})};
    EXPECT_EQ(ArrayExtensions::MinItem(pointers, [](const auto& p) { return p->weight; }), pointers[0]);
    EXPECT_EQ(ArrayExtensions::MinItem(pointers, [](const auto& p) { return p->weight; },
                                       [](const auto&) { return false; }),
              nullptr);
}

// The index is half the count, with halves rounded to the even neighbour: 3 items give 1.5 and
// index 2, 5 items give 2.5 and index 2, 7 items give 3.5 and index 4. With three items the
// "middle" is therefore the last one.
TEST(ArrayExtensions, MiddleRoundsHalfToEven) {
    const std::vector<int> expected{0, 1, 2, 2, 2, 3, 4};
    for (int count = 1; count <= 7; ++count) {
        std::vector<int> list(static_cast<size_t>(count));
        // Each element equals its index, so the value returned shows which index was chosen.
        for (int i = 0; i < count; ++i) list[static_cast<size_t>(i)] = i;
        EXPECT_EQ(ArrayExtensions::Middle(list), expected[static_cast<size_t>(count - 1)]) << count;
    }
    EXPECT_EQ(ArrayExtensions::Middle(std::vector<std::string>{}), "");
    EXPECT_EQ(ArrayExtensions::Middle(std::vector<std::string>{"a", "b", "c"}), "c");
}

TEST(ArrayExtensions, RandomPicks) {
    Eng::Random::InitState(21);
    const std::vector<int> list{1, 2, 3, 4};
    std::set<int> seen, evens, indices;
    // Four hundred draws from four values make it practically certain that each one turns up, and
    // the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 400; ++i) {
        seen.insert(ArrayExtensions::Random(list));
        evens.insert(ArrayExtensions::Random(list, [](int v) { return v % 2 == 0; }));
        indices.insert(ArrayExtensions::RandomIndex(list));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(evens, (std::set<int>{2, 4}));
    EXPECT_EQ(indices, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(ArrayExtensions::Random(std::vector<int>{}), 0);
    EXPECT_EQ(ArrayExtensions::Random(std::vector<Eng::Vector3>{}), Eng::Vector3::zero);
    EXPECT_EQ(ArrayExtensions::Random(std::vector<std::shared_ptr<int>>{}), nullptr);
    EXPECT_EQ(ArrayExtensions::Random(list, [](int v) { return v > 9; }), 0);
    // An empty list also gives index 0, which is not a valid position in it, so callers must check
    // for emptiness first.
    EXPECT_EQ(ArrayExtensions::RandomIndex(std::vector<int>{}), 0);
    const std::array<int, 1> array{7};
    EXPECT_EQ(ArrayExtensions::Random(array), 7);
    // An empty list draws nothing, so the shared sequence is left as it was.
    Eng::Random::InitState(3);
    // Records the first value after seeding with 3. Seeding again and making the two fruitless
    // picks must lead to the same value.
    const float next = Eng::Random::value();
    Eng::Random::InitState(3);
    ArrayExtensions::Random(std::vector<int>{});
    ArrayExtensions::Random(list, [](int) { return false; });
    EXPECT_EQ(Eng::Random::value(), next);
}

// The predicate is asked once per element, from last to first, while the survivors keep their
// original order.
TEST(ArrayExtensions, RemoveByWalksBackwardAndKeepsTheOrder) {
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    std::vector<int> tested;
    ArrayExtensions::RemoveBy(list, [&](int v) {
        tested.push_back(v);
        return v % 2 == 0;
    });
    EXPECT_EQ(list, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(tested, (std::vector<int>{6, 5, 4, 3, 2, 1}));
    ArrayExtensions::RemoveBy(list, [](int) { return false; });
    EXPECT_EQ(list, (std::vector<int>{1, 3, 5}));
    ArrayExtensions::RemoveBy(list, [](int) { return true; });
    EXPECT_TRUE(list.empty());
    // unique_ptr cannot be copied, so this also requires removal to move the elements that close
    // the gap.
    std::vector<std::unique_ptr<int>> owned;
    for (int i = 0; i < 4; ++i) owned.push_back(std::make_unique<int>(i));
    ArrayExtensions::RemoveBy(owned, [](const auto& p) { return *p == 1; });
    // Stops the test here on a wrong size, since the lines below index up to 2.
    ASSERT_EQ(owned.size(), 3u);
    EXPECT_EQ(*owned[0], 0);
    EXPECT_EQ(*owned[1], 2);
    EXPECT_EQ(*owned[2], 3);
}

TEST(ArrayExtensions, CopiesIntoNewOrGivenLists) {
    const std::vector<int> source{1, 2, 3};
    EXPECT_EQ(ArrayExtensions::ReverseNew(source), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(source, (std::vector<int>{1, 2, 3}));
    std::vector<int> target{9, 9};
    const std::set<int> ordered{5, 4};
    // The given list is emptied before filling, so both 9s disappear, and the same object is
    // returned. The set iterates in ascending order, hence 4 before 5.
    EXPECT_EQ(&ArrayExtensions::ToList(ordered, target), &target);
    EXPECT_EQ(target, (std::vector<int>{4, 5}));
}

// Resize works on the given list and returns it. Growing appends default values, shrinking cuts
// from the end, and a negative size is treated as zero.
TEST(ArrayUtils, ConcatAndResize) {
    const std::vector<int> x{1, 2}, y{3, 4, 5}, none;
    EXPECT_EQ(ArrayUtils::Concat(x, y), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ArrayUtils::Concat(none, y), y);
    EXPECT_EQ(ArrayUtils::Concat(x, none), x);
    std::vector<std::string> list{"a", "b"};
    EXPECT_EQ(&ArrayUtils::Resize(list, 4), &list);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "", ""}));
    ArrayUtils::Resize(list, 1);
    EXPECT_EQ(list, (std::vector<std::string>{"a"}));
    ArrayUtils::Resize(list, -1);
    EXPECT_TRUE(list.empty());
}

// Asking for a list under a missing key inserts an empty one, so even a lookup can change the map.
// AddToList likewise creates the list on first use, and Set inserts or overwrites.
TEST(DictionaryExtensions, ListsSetAndRemoval) {
    std::map<std::string, std::vector<int>> lists;
    EXPECT_TRUE(DictionaryExtensions::GetList(lists, "a").empty());
    EXPECT_EQ(lists.count("a"), 1u);  // stored on first request
    DictionaryExtensions::AddToList(lists, "b", 1);
    DictionaryExtensions::AddToList(lists, "b", 2);
    EXPECT_EQ(lists["b"], (std::vector<int>{1, 2}));

    std::unordered_map<int, std::string> names;
    DictionaryExtensions::Set(names, 1, "one");
    DictionaryExtensions::Set(names, 1, "uno");
    DictionaryExtensions::Set(names, 2, "two");
    DictionaryExtensions::Set(names, 3, "uno");
    EXPECT_EQ(names.at(1), "uno");
    // Every entry with the value goes, here keys 1 and 3, leaving key 2.
    DictionaryExtensions::RemoveAllByValue(names, std::string("uno"));
    EXPECT_EQ(names, (std::unordered_map<int, std::string>{{2, "two"}}));

    // A pair counts as null when both key and value are defaults. An empty key with value 1 does
    // not.
    EXPECT_TRUE(DictionaryExtensions::IsNull(std::pair<std::string, int>{}));
    EXPECT_FALSE(DictionaryExtensions::IsNull(std::pair<std::string, int>{"", 1}));
    EXPECT_FALSE(DictionaryExtensions::IsNull(*names.begin()));
}
