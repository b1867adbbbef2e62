/*
 * Checks a pool that calls its factory when it has nothing to hand out and otherwise gives back
 * returned items in the order of their return. Maker is the factory and numbers its items from 0,
 * so a test can tell a new item from a reused one.
 */
#include "signals_toolkit/helpers/SimplePool.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <deque>

using OrvikCore::Plugins::Tools::OrvikTools::LittleHelpers::SimplePool;

namespace {

struct Hole {
    int serial;
};

// Makes numbered items and keeps them alive for the test.
struct Maker {
    // A deque leaves existing elements in place when it grows at the end, so pointers already
    // handed out stay valid.
    std::deque<Hole> made;
    Hole* operator()() { return &made.emplace_back(Hole{static_cast<int>(made.size())}); }
};

}  // namespace

TEST(SimplePool, ASecondDespawnOfOneItemIsRefusedOnce) {
    Maker maker;
    SimplePool<Hole> pool([&] { return maker(); });
    Eng::LogCapture capture;
    Hole* a = pool.Spawn();
    pool.Despawn(a);
    pool.Despawn(a);
    EXPECT_EQ(capture.Messages(Eng::LogType::Error), std::vector<std::string>{"Already in pool!"});
    // A second entry would hand the same item to two users on the next two spawns.
    EXPECT_EQ(pool.pool().size(), 1u);
    EXPECT_EQ(pool.Spawn(), a);
    EXPECT_EQ(pool.Spawn()->serial, 1) << "the next spawn makes a new item";
}

TEST(SimplePool, HandsItemsBackOldestReturnFirst) {
    Maker maker;
    SimplePool<Hole> pool([&] { return maker(); });
    Hole* a = pool.Spawn();
    Hole* b = pool.Spawn();
    Hole* c = pool.Spawn();
    pool.Despawn(b);
    pool.Despawn(c);
    pool.Despawn(a);
    EXPECT_EQ(pool.Spawn(), b);
    EXPECT_EQ(pool.Spawn(), c);
    EXPECT_EQ(pool.Spawn(), a);
    EXPECT_EQ(maker.made.size(), 3u);
}

TEST(SimplePool, ANullItemIsNotKept) {
    Maker maker;
    SimplePool<Hole> pool([&] { return maker(); });
    pool.Despawn(nullptr);
    // Had the null been stored, this spawn would return it instead of making an item.
    EXPECT_NE(pool.Spawn(), nullptr);
}
