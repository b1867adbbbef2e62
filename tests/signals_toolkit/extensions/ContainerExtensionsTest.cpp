/*
 * Checks shortcuts that bind one class under several types at once: itself, its base class and its
 * listed interfaces. A small class with a base and two interfaces is bound in a fresh container,
 * then resolved through each type to see which requests succeed and whether they lead to the same
 * object.
 */
#include "signals_toolkit/extensions/ContainerExtensions.h"

#include <gtest/gtest.h>

#include <string>

using Eng::Di::Container;
using OrvikCore::Tools::Extensions::ContainerExtensions;

namespace {

struct IRunner {
    virtual ~IRunner() = default;
};
struct IStopper {
    virtual ~IStopper() = default;
};
struct Catcher {
    virtual ~Catcher() = default;
};

// Counts constructions through either constructor. It is shared by the whole program, so a test
// that reads it resets it first.
int made = 0;

struct SphereCatcher : Catcher, IRunner, IStopper, Eng::Di::IInitializable {
    using Interfaces = Eng::Di::Interfaces<IRunner, IStopper>;
    SphereCatcher() { ++made; }
    explicit SphereCatcher(float r) : radius(r) { ++made; }
    float radius = 0;
    bool initialized = false;
    void Initialize() override { initialized = true; }
};

struct Client {
    SphereCatcher* catcher = nullptr;
    void Construct(SphereCatcher* c) { catcher = c; }
};

}  // namespace

TEST(ContainerExtensions, BindDefaultIsOneEagerObjectUnderSelfAndInterfaces) {
    made = 0;
    Container c;
    // The condition limits this binding to requests made while a Client is being built.
    ContainerExtensions::BindDefault<SphereCatcher>(c).WhenInjectedInto<Client>();
    ContainerExtensions::BindDefault<Client>(c);
    // Creates the eager objects before anything is asked for. One construction in total shows that
    // the several types share one object.
    c.ResolveRoots();
    EXPECT_EQ(made, 1);
    auto* client = c.Resolve<Client>();
    ASSERT_NE(client->catcher, nullptr);
    c.GetKernel().Initialize();
    EXPECT_TRUE(client->catcher->initialized);
    // The condition set on the returned binder holds: direct requests find nothing.
    EXPECT_EQ(c.TryResolve<IRunner>(), nullptr);
}

TEST(ContainerExtensions, BaseAndInterfacesWithOrWithoutSelf) {
    Container c;
    // The extra argument selects the constructor that takes a float.
    ContainerExtensions::BindInterfacesAndBaseTo<Catcher, SphereCatcher>(c).AsSingle().WithArguments(2.5f);
    auto* base = c.Resolve<Catcher>();
    EXPECT_EQ(static_cast<SphereCatcher*>(base)->radius, 2.5f);
    // The base and the interface are unrelated types inside one object, at different addresses, so
    // a dynamic cast is needed to compare them.
    EXPECT_EQ(dynamic_cast<IRunner*>(base), c.Resolve<IRunner>());
    EXPECT_EQ(dynamic_cast<IStopper*>(base), c.Resolve<IStopper>());
    // This variant leaves the class itself unbound; the one below adds it.
    EXPECT_EQ(c.TryResolve<SphereCatcher>(), nullptr);

    Container d;
    ContainerExtensions::BindInterfacesAndBaseAndSelfTo<Catcher, SphereCatcher>(d).AsSingle();
    EXPECT_EQ(d.Resolve<SphereCatcher>(), d.Resolve<Catcher>());
    EXPECT_EQ(static_cast<IStopper*>(d.Resolve<SphereCatcher>()), d.Resolve<IStopper>());
}
