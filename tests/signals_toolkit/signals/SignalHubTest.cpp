/*
 * Tests how a SignalHub keeps one signal instance per class and how a dispatch travels through the
 * tree of hubs. The hub's own handlers run first, then the parent's instance if the signal is
 * marked with dispatchToParent, then the sub hubs in creation order, depth first. Hubs without the
 * class registered stop the walk on their branch. Later tests destroy or create hubs from inside
 * handlers, use signals without a hub, and reach signals by their hash text.
 */
#include "signals_toolkit/signals/TheSignal.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace OrvikSignals;

namespace SignalHubTestCatalogue {
// The error messages expected below contain the namespace and class name, so renaming either
// changes them.
struct Ping : ASignal<int> {};
struct Pong : ASignal<> {};
struct Text : ASignal<std::string> {};
}  // namespace SignalHubTestCatalogue

namespace {

using SignalHubTestCatalogue::Ping;
using SignalHubTestCatalogue::Pong;
using Log = std::vector<std::string>;

TEST(SignalHub, GetRegistersOneInstancePerClassAndHub) {
    SignalHub a("a");
    SignalHub b("b");
    Ping* first = a.Get<Ping>();
    EXPECT_EQ(a.Get<Ping>(), first);
    EXPECT_NE(b.Get<Ping>(), first);
    EXPECT_EQ(first->hub(), &a);
    EXPECT_EQ(b.Get<Ping>()->hub(), &b);
    EXPECT_EQ(a.GetSignalByHash(first->hash()), first);
    EXPECT_EQ(a.GetSignalByHash("Nothing"), nullptr);
}

// Each N is a class of its own, so one template supplies as many signal classes as the test wants.
template <int N>
struct Numbered : ASignal<> {};

template <int... I>
std::vector<Api::ISignal*> GetAll(SignalHub& hub, std::integer_sequence<int, I...>) {
    // A braced list is evaluated from left to right, so the classes are registered in the order of
    // their numbers.
    return {hub.Get<Numbered<I>>()...};
}

TEST(SignalHub, ManyClassesStayFindable) {
    // enough classes to grow the registry table a few times
    SignalHub hub("hub");
    const auto first = GetAll(hub, std::make_integer_sequence<int, 70>{});
    // A second pass over the same classes has to find the same pointers, although the table has
    // grown since the first were stored.
    EXPECT_EQ(GetAll(hub, std::make_integer_sequence<int, 70>{}), first);
    // A set drops duplicates, so 70 entries mean that no two classes share an instance.
    EXPECT_EQ(std::set<Api::ISignal*>(first.begin(), first.end()).size(), 70u);
}

TEST(SignalHub, BindOfARegisteredClassLogsAndReturnsTheInstance) {
    SignalHub hub("hub");
    Ping* ping = hub.Get<Ping>();
    // Starts after the first Get, so it holds only what the two Bind calls report.
    Eng::LogCapture capture;
    EXPECT_EQ(hub.Bind<Ping>(), ping);
    // The form that takes a run-time type behaves like the template form: it logs and returns the
    // existing instance.
    EXPECT_EQ(hub.Bind(SignalType::Of<Ping>()), ping);
    EXPECT_EQ(capture.Messages(Eng::LogType::Error),
              (Log{"Signal already registered for type SignalHubTestCatalogue::Ping",
                   "Signal already registered for type SignalHubTestCatalogue::Ping"}));
}

// The tree of the game's contexts: project > scene > rooms A, B, C; room A has a corner hub.
struct Tree {
    // Declared first and so destroyed last, after the hubs below it. The order in which the rooms
    // are created is also the order in which forwarding visits them.
    SignalHub project{"Project"};
    std::shared_ptr<SignalHub> scene = project.CreateSub("Scene");
    std::shared_ptr<SignalHub> roomA = scene->CreateSub("A");
    std::shared_ptr<SignalHub> roomB = scene->CreateSub("B");
    std::shared_ptr<SignalHub> roomC = scene->CreateSub("C");
    std::shared_ptr<SignalHub> corner = roomA->CreateSub("Corner");
    Log log;

    // An id that is not in the map makes at throw, so a misspelt case fails at once.
    SignalHub& Hub(const std::string& id) {
        std::map<std::string, SignalHub*> hubs{{"Project", &project}, {"Scene", scene.get()}, {"A", roomA.get()},
                                               {"B", roomB.get()},    {"C", roomC.get()},     {"Corner", corner.get()}};
        return *hubs.at(id);
    }
    // Registers Ping in the hub with a subscription that logs the hub's id and the argument.
    void Listen(const std::string& id, bool marked = false) {
        Ping* ping = Hub(id).Get<Ping>();
        // Captures this tree, so a Tree has to stay where it was made for as long as its hubs can
        // dispatch.
        ping->On([this, id](int value) { log.push_back(id + ":" + std::to_string(value)); });
        ping->dispatchToParent(marked);
    }
};

// Hubs in listening get the class and a logging handler, those in marked get the same and also
// send to their parent, and a hub named in neither list has no instance of the class.
struct ForwardCase {
    const char* name;
    std::vector<std::string> listening;
    std::vector<std::string> marked;
    std::string from;
    Log expected;
    // GoogleTest finds this by argument lookup and prints the case's name instead of its raw
    // bytes.
    friend void PrintTo(const ForwardCase& c, std::ostream* os) { *os << c.name; }
};

class SignalHubForwarding : public ::testing::TestWithParam<ForwardCase> {};

TEST_P(SignalHubForwarding, ReachesTheHubsThatTakePart) {
    const auto& c = GetParam();
    Tree tree;
    for (const auto& id : c.listening) tree.Listen(id);
    for (const auto& id : c.marked) tree.Listen(id, true);
    // Get registers the class in the starting hub if no list named it, so there is always a signal
    // to dispatch.
    tree.Hub(c.from).Get<Ping>()->Dispatch(1);
    EXPECT_EQ(tree.log, c.expected);
}

// In MarkedRoomGoesUpThenToSiblings room A runs first, its parent Scene next, and then B on
// Scene's way down, while A itself does not hear it twice. In UnregisteredHubStopsItsBranch room A
// lacks the class, so Corner below it hears nothing although it listens. In NeverClimbsTwoLevels
// Scene's signal is not marked, so Project is not reached. In the last case room A hears the
// signal once, after Project.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignalHubForwarding,
    ::testing::Values(
        ForwardCase{"RoomOnly", {"A", "Scene", "B"}, {}, "B", {"B:1"}},
        ForwardCase{"SceneToRegisteredRooms", {"Scene", "A", "C"}, {}, "Scene", {"Scene:1", "A:1", "C:1"}},
        ForwardCase{"SceneSkipsMarkedAndUnfetched", {"Scene", "C"}, {"A"}, "Scene", {"Scene:1", "C:1"}},
        ForwardCase{"MarkedRoomGoesUpThenToSiblings", {"Scene", "B"}, {"A"}, "A", {"A:1", "Scene:1", "B:1"}},
        ForwardCase{"MarkedRoomWithoutParentClass", {"B"}, {"A"}, "A", {"A:1"}},
        ForwardCase{"NeverClimbsTwoLevels", {"Project", "Scene"}, {"A"}, "A", {"A:1", "Scene:1"}},
        ForwardCase{"DepthFirstInCreationOrder", {"Scene", "A", "Corner", "B"}, {}, "Scene",
                    {"Scene:1", "A:1", "Corner:1", "B:1"}},
        ForwardCase{"UnregisteredHubStopsItsBranch", {"Scene", "Corner", "B"}, {}, "Scene", {"Scene:1", "B:1"}},
        ForwardCase{"ProjectClassNoSceneHas", {"Project", "A"}, {}, "Project", {"Project:1"}},
        ForwardCase{"MarkedSceneReachesProjectNotItsRooms", {"Project", "A"}, {"Scene"}, "Scene",
                    {"Scene:1", "Project:1", "A:1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SignalHub, HubThatDoesNotPropagatePassesNothingDown) {
    Tree tree;
    tree.Listen("Scene");
    tree.Listen("A");
    // Only the way down is closed; the scene's own handler still runs.
    tree.scene->propagateToSubs(false);
    tree.scene->Get<Ping>()->Dispatch(2);
    EXPECT_EQ(tree.log, (Log{"Scene:2"}));
}

TEST(SignalHub, DispatchWithoutSubscriptionsStillForwards) {
    Tree tree;
    // Registers the class without a handler, so the signal has nothing to run itself and only
    // passes the dispatch on.
    tree.scene->Get<Ping>();
    tree.Listen("B");
    tree.scene->Get<Ping>()->Dispatch(3);
    EXPECT_EQ(tree.log, (Log{"B:3"}));
}

TEST(SignalHub, ReadyMadeSignalWithoutHubStaysLocal) {
    Tree tree;
    tree.Listen("Scene");
    // Made directly and not fetched from a hub, so it has no tree to forward into.
    TheSignal<int> own;
    int runs = 0;
    own.On([&](int) { ++runs; });
    own.Dispatch(1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(own.hub(), nullptr);
    EXPECT_TRUE(tree.log.empty());
}

TEST(SignalHub, SubHubDiesOutOfTheTree) {
    Tree tree;
    tree.Listen("Scene");
    tree.Listen("A");
    tree.Listen("B");
    tree.Listen("Corner", true);
    std::weak_ptr<SignalHub> corner = tree.corner;
    // Kept beyond the life of room A, to see what the handle reports once its signal is gone.
    CallbackHandle handle = tree.roomA->Get<Ping>()->On([](int) {});

    // Drops the only owner of room A, since the scene lists its sub hubs by plain pointer. The
    // corner hub has its own owner in the tree and lives on without a parent.
    tree.roomA.reset();
    EXPECT_EQ(tree.scene->subs(), (std::vector<SignalHub*>{tree.roomB.get(), tree.roomC.get()}));
    EXPECT_EQ(tree.corner->parent(), nullptr);
    EXPECT_FALSE(handle->IsAddedToSignal());

    tree.scene->Get<Ping>()->Dispatch(4);
    tree.corner->Get<Ping>()->Dispatch(5);  // marked, but it has no parent any more
    // Scene passes its dispatch to B only, as A has left the list and C never registered the
    // class.
    EXPECT_EQ(tree.log, (Log{"Scene:4", "B:4", "Corner:5"}));
}

TEST(SignalHub, ParentDyingOrphansItsSubHubs) {
    auto project = std::make_unique<SignalHub>("Project");
    std::shared_ptr<SignalHub> scene = project->CreateSub("Scene");
    Ping* ping = scene->Get<Ping>();
    ping->dispatchToParent(true);
    project->Get<Ping>();
    // The scene hub is held by its own pointer and outlives the project, so its link to the parent
    // has to be cleared.
    project.reset();
    EXPECT_EQ(scene->parent(), nullptr);
    // The signal is still marked but has nowhere to go up to; the test passes if the call simply
    // returns.
    ping->Dispatch(1);
}

TEST(SignalHub, HandlersMayDestroyHubsDuringForwarding) {
    Tree tree;
    tree.Listen("Scene");
    // A was created before B, so this handler runs while B is still waiting for its turn in the
    // same walk.
    tree.roomA->Get<Ping>()->On([&](int) {
        tree.log.push_back("A kills B");
        tree.roomB.reset();
    });
    tree.Listen("B");
    tree.Listen("C");
    tree.scene->Get<Ping>()->Dispatch(1);
    // The walk leaves out the destroyed B and still goes on to C.
    EXPECT_EQ(tree.log, (Log{"Scene:1", "A kills B", "C:1"}));

    // a sub hub's handler ending the very hub whose walk is under way
    auto scene = std::make_unique<SignalHub>("Scene");
    std::shared_ptr<SignalHub> first = scene->CreateSub("first");
    std::shared_ptr<SignalHub> second = scene->CreateSub("second");
    int secondRuns = 0;
    scene->Get<Ping>();
    // Destroys the hub whose dispatch is calling this handler, so after it returns the walk may
    // not touch that hub again.
    first->Get<Ping>()->On([&](int) { scene.reset(); });
    second->Get<Ping>()->On([&](int) { ++secondRuns; });
    scene->Get<Ping>()->Dispatch(1);
    // The second hub is alive but is no longer reached, because the walk ends with the hub it
    // belonged to.
    EXPECT_EQ(secondRuns, 0);
    EXPECT_EQ(first->parent(), nullptr);
}

TEST(SignalHub, MarkedDispatchSurvivesItsOwnHubDyingUpstairs) {
    Tree tree;
    tree.Listen("A", true);
    // Room A's dispatch is still on the stack when this handler, reached by going up, destroys
    // room A.
    tree.scene->Get<Ping>()->On([&](int) { tree.roomA.reset(); });
    tree.Listen("B");
    tree.roomA->Get<Ping>()->Dispatch(1);
    // The scene's handler logs nothing, so B:1 shows that the scene went on to its other rooms
    // after A was gone.
    EXPECT_EQ(tree.log, (Log{"A:1", "B:1"}));
}

TEST(SignalHub, SubHubsCreatedDuringForwardingWaitForTheNextDispatch) {
    Tree tree;
    std::shared_ptr<SignalHub> late;
    tree.roomA->Get<Ping>()->On([&](int) {
        // The handler runs on both dispatches, and the check keeps it from creating a second late
        // hub.
        if (!late) {
            late = tree.scene->CreateSub("late");
            late->Get<Ping>()->On([&](int v) { tree.log.push_back("late:" + std::to_string(v)); });
        }
    });
    tree.scene->Get<Ping>()->Dispatch(1);
    tree.scene->Get<Ping>()->Dispatch(2);
    // No late:1 appears: the hub was added while the first walk was under way and is visited from
    // the second on.
    EXPECT_EQ(tree.log, (Log{"late:2"}));
}

TEST(SignalHub, HashOperationsFindTheClassByItsText) {
    SignalHub hub("hub");
    auto sub = hub.CreateSub("sub");
    const std::string pong(hub.Get<Pong>()->hash());
    int runs = 0;
    // Adds 100 where the hub's own handler adds 1, so the total separates forwarded calls from
    // local ones.
    sub->Get<Pong>()->On([&] { runs += 100; });
    auto counter = [&] { ++runs; };
    // One Handler object serves for adding and removing, because two handlers made from one lambda
    // would not be equal.
    Handler<> handler(counter);

    hub.OnToHash(pong, handler);
    hub.OnToHash("Missing", handler);  // nothing, no message
    hub.DispatchToHash(pong);
    EXPECT_EQ(runs, 101);
    hub.OffFromHash(pong, handler);
    hub.OnceToHash(pong, handler);
    hub.Get<Pong>()->Dispatch();
    hub.Get<Pong>()->Dispatch();
    // Starting from 101, the first dispatch runs the once handler and the sub hub for 101 more,
    // the second only the sub hub for 100, which gives 302.
    EXPECT_EQ(runs, 302);

    std::string text;
    hub.Get<SignalHubTestCatalogue::Text>()->On([&](const std::string& value) { text = value; });
    const std::string textHash(hub.Get<SignalHubTestCatalogue::Text>()->hash());
    hub.DispatchToHash(textHash, 5);  // other argument types: nothing
    // The type is spelled out because the literal alone would not be deduced as std::string and
    // would not match the signal's arguments.
    hub.DispatchToHash<std::string>(textHash, "ok");
    EXPECT_EQ(text, "ok");
}

TEST(SignalHub, SignalGivenAHubByHandForwardsByItsText) {
    SignalHub hub("hub");
    auto sub = hub.CreateSub("sub");
    int runs = 0;
    sub->Get<Ping>()->On([&](int) { ++runs; });
    {
        Ping loose;
        // The hub has no instance of the class, so the loose signal itself starts the forwarding
        // and the sub hub's instance is found by its text.
        loose.hub(&hub);
        loose.Dispatch(1);
    }
    EXPECT_EQ(runs, 1);

    Ping orphan;
    {
        SignalHub shortLived("short");
        orphan.hub(&shortLived);
    }
    // The hub cleared the signal's pointer on its way out; otherwise the dispatch below would use
    // a dead hub.
    EXPECT_EQ(orphan.hub(), nullptr);
    orphan.Dispatch(1);
}

// A class in an unnamed namespace: its compile-time and run-time names differ in form.
struct LocalPing : ASignal<int> {};

TEST(SignalHub, LooseAndHubSignalsOfAClassShareOneText) {
    SignalHub hub("hub");
    auto sub = hub.CreateSub("sub");
    LocalPing loose;
    // Forwarding from a loose signal looks instances up by text, so both ways of making a signal
    // have to produce the same one.
    EXPECT_EQ(loose.hash(), hub.Get<LocalPing>()->hash());
    EXPECT_EQ(hub.GetSignalByHash(loose.hash()), hub.Get<LocalPing>());

    int received = 0;
    sub->Get<LocalPing>()->On([&](int v) { received = v; });
    // Attaches the loose signal to the hub by hand; its dispatch then reaches the sub hub's
    // handler with the argument 3.
    loose.hub(&hub);
    loose.Dispatch(3);
    EXPECT_EQ(received, 3);
}

}  // namespace
