/*
 * Checks that the container's factories and memory pools hand out objects that are already
 * injected. A factory builds the object itself when bound with FromNew, or passes the request to a
 * maker class when bound with FromFactory. A pool creates items on demand, keeps despawned ones
 * for reuse and destroys them when the container is disposed. EffectPool writes its hook calls to
 * one list shared by the whole process, so a test that compares the list must clear it first.
 */
#include "engine/di/Factory.h"
#include "engine/di/MemoryPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Eng::Di;

namespace PoolTest {

struct Clock {
    int now = 0;
};

struct Bullet {
    Clock* clock = nullptr;
    std::string name;
    // Stays -1 until Construct has run, which tells an uninjected bullet from one born at time 0.
    int bornAt = -1;
    Bullet() = default;
    explicit Bullet(std::string n) : name(std::move(n)) {}
    // Copies the time at the moment of injection, so a later change of the clock leaves bornAt as
    // it was.
    void Construct(Clock* c) {
        clock = c;
        bornAt = c->now;
    }
};

using BulletFactory = Factory<Bullet*(std::string)>;

// Makes bullets its own way; the container makes and injects it once.
struct NamingMaker : IFactory<Bullet*(std::string)> {
    Container* container = nullptr;
    int made = 0;
    void Construct(Container* c) { container = c; }
    Bullet* Create(std::string name) override {
        ++made;
        // The string goes to the constructor, while the Clock reaches Construct through injection.
        // The prefix shows in the test which maker built the bullet.
        return container->Instantiate<Bullet>("custom " + name);
    }
};

// A factory class with members of its own.
struct Gun : Factory<Bullet*(std::string)> {
    Clock* clock = nullptr;
    void Construct(Clock* c) { clock = c; }
    // Goes through the inherited Create, so the bullet comes from whatever source the Gun was
    // bound to.
    Bullet* Fire() { return Create("fired"); }
};

}  // namespace PoolTest

using namespace PoolTest;

TEST(DiFactory, MakesInjectedObjectsFromItsSource) {
    Container c;
    c.Bind<Clock>().AsSingle();
    c.BindFactory<Bullet*(std::string)>().FromNew();
    // Both bindings have the same signature, but this one is requested as Gun. Resolving
    // BulletFactory therefore still gives plain bullets without the prefix.
    c.BindFactory<Bullet*(std::string), Gun>().FromFactory<NamingMaker>();

    // Must come before Create, because the bullet reads the time while it is being injected.
    c.Resolve<Clock>()->now = 5;
    Bullet* plain = c.Resolve<BulletFactory>()->Create("a");
    EXPECT_EQ(plain->name, "a");
    EXPECT_EQ(plain->bornAt, 5);

    Gun* gun = c.Resolve<Gun>();
    EXPECT_EQ(gun->clock, c.Resolve<Clock>());
    Bullet* first = gun->Fire();
    Bullet* second = gun->Create("b");
    EXPECT_EQ(first->name, "custom fired");
    EXPECT_EQ(second->name, "custom b");
    EXPECT_NE(first, second);
    EXPECT_EQ(second->clock, c.Resolve<Clock>());
}

TEST(DiFactory, AnUnboundFactoryRefusesToCreate) {
    // Built by hand rather than resolved, so it has no source to create from and has to throw.
    BulletFactory loose;
    EXPECT_THROW(loose.Create("x"), ContainerException);
}

namespace PoolTest {

struct Effect {
    int position = 0;
    bool active = false;
};

std::vector<std::string>& Hooks() {
    static std::vector<std::string> hooks;
    return hooks;
}

// A pool whose spawn parameter is a position, with a constructor argument.
class EffectPool : public MemoryPool<Effect, int> {
public:
    // In the initialiser, the id inside the move is the parameter and the one outside is the
    // member.
    explicit EffectPool(std::string id = "") : id(std::move(id)) {}
    std::string id;
    Clock* clock = nullptr;
    void Construct(Clock* c) { clock = c; }

protected:
    void OnCreated(Effect*) override { Hooks().push_back("created"); }
    // Runs before Reinitialize, so the item is already active when its position arrives.
    void OnSpawned(Effect* e) override {
        Hooks().push_back("spawned");
        e->active = true;
    }
    void Reinitialize(int position, Effect* e) override {
        Hooks().push_back("reinitialize " + std::to_string(position));
        e->position = position;
    }
    void OnDespawned(Effect* e) override {
        Hooks().push_back("despawned");
        e->active = false;
    }
    void OnDestroyed(Effect*) override { Hooks().push_back("destroyed"); }
};

struct Stack {
    std::vector<EffectPool*> all;
    // Receives the pools in the order they were bound, which the test on ids relies on.
    void Construct(std::vector<EffectPool*> pools) { all = std::move(pools); }
};

}  // namespace PoolTest

TEST(DiMemoryPool, SpawnsReusesAndRunsItsHooksInOrder) {
    Hooks().clear();
    Container c;
    c.Bind<Clock>().AsSingle();
    c.BindMemoryPool<EffectPool>().WithInitialSize(1).WithFactoryArguments(std::string("Puff"));
    c.ResolveRoots();
    EXPECT_TRUE(Hooks().empty()) << "a pool is made at its first request";

    EffectPool* pool = c.Resolve<EffectPool>();
    EXPECT_EQ(pool->id, "Puff");
    EXPECT_EQ(pool->clock, c.Resolve<Clock>());
    EXPECT_EQ(pool->NumTotal(), 1u);

    // Takes the item made with the pool. The next Spawn finds none free and creates one, which is
    // why the second "created" stands after "reinitialize 3" and the total grows from 1 to 2.
    Effect* a = pool->Spawn(3);
    Effect* b = pool->Spawn(4);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->position, 3);
    EXPECT_TRUE(b->active);
    pool->Despawn(a);
    pool->Despawn(b);
    EXPECT_EQ(pool->NumInactive(), 2u);
    // The item returned last goes out first: b came back after a, so b gets 7 and a gets 8.
    Effect* again1 = pool->Spawn(7);
    Effect* again2 = pool->Spawn(8);
    EXPECT_EQ((std::vector<Effect*>{again1, again2}), (std::vector<Effect*>{b, a})) << "reused, no new item";
    EXPECT_EQ(pool->NumTotal(), 2u);
    // Disposing before the comparison gets the two "destroyed" entries into the list, although
    // both items are still spawned.
    c.Dispose();
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"created", "spawned", "reinitialize 3", "created", "spawned",
                                                 "reinitialize 4", "despawned", "despawned", "spawned",
                                                 "reinitialize 7", "spawned", "reinitialize 8", "destroyed",
                                                 "destroyed"}));
}

TEST(DiMemoryPool, RefusesAnItemItHasNotHandedOut) {
    Container c;
    c.Bind<Clock>().AsSingle();
    c.BindMemoryPool<EffectPool>();
    EffectPool* pool = c.Resolve<EffectPool>();
    Effect* item = pool->Spawn(1);
    pool->Despawn(item);
    try {
        pool->Despawn(item);
        FAIL() << "despawned twice";
    } catch (const ContainerException& e) {
        EXPECT_STREQ(e.what(),
                     "Tried to return an item to the pool 'PoolTest::Effect' that the pool has not handed out "
                     "(returned twice?)");
    }
    Effect stranger;
    EXPECT_THROW(pool->Despawn(&stranger), ContainerException);
    // Neither refused call added to the free items: the count is still 1 from the first, valid
    // Despawn.
    EXPECT_EQ(pool->NumInactive(), 1u);
}

TEST(DiMemoryPool, PoolsWithIdsReachOnlyTheirClient) {
    Container c;
    c.Bind<Clock>().AsSingle();
    // The condition lets two pools of one type stand side by side for Stack. A direct request has
    // no such client, so TryResolve below finds nothing.
    c.BindMemoryPool<EffectPool>().WithFactoryArguments(std::string("Puff")).WhenInjectedInto<Stack>();
    c.BindMemoryPool<EffectPool>().WithFactoryArguments(std::string("Gem")).WhenInjectedInto<Stack>();
    c.Bind<Stack>().AsSingle();
    Stack* stack = c.Resolve<Stack>();
    ASSERT_EQ(stack->all.size(), 2u);
    EXPECT_EQ(stack->all[0]->id, "Puff");
    EXPECT_EQ(stack->all[1]->id, "Gem");
    EXPECT_EQ(c.TryResolve<EffectPool>(), nullptr);
}
