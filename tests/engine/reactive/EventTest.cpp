/*
 * Checks how Event behaves when its listeners come and go during an invocation, and when a handle
 * and its event have different lifetimes. The first test logs two invocations whose listeners
 * dispose and add subscriptions as they run. The second lets the event die before the Subscription
 * that was taken from it.
 */
#include "engine/reactive/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Eng {
namespace {

TEST(EventTest, EachInvocationWalksTheListenersPresentWhenItStarts) {
    Event<const std::string&, int> event;
    std::vector<std::string> log;
    Subscription second;
    Subscription added;
    Subscription self;
    Subscription first = event.Add([&](const std::string& text, int n) {
        log.push_back("first " + text + std::to_string(n));
        second.Dispose();
        // A handle that was never assigned reads as disposed, so the listener is added once,
        // during "a", and first hears "b".
        if (added.disposed()) added = event.Add([&](const std::string& t, int) { log.push_back("added " + t); });
    });
    second = event.Add([&](const std::string& text, int) { log.push_back("second " + text); });
    // A listener that ends its own subscription while it runs finishes intact.
    self = event.Add([&, keep = std::make_shared<std::string>("self")](const std::string& text, int) {
        self.Dispose();
        log.push_back(*keep + " " + text);
    });
    event.Invoke("a", 1);
    event.Invoke("b", 2);
    EXPECT_EQ(log, (std::vector<std::string>{"first a1", "self a", "first b2", "added b"}));
    // first and added remain; second and self have ended.
    EXPECT_EQ(event.listenerCount(), 2);
}

TEST(EventTest, ASubscriptionMayOutliveItsEventAndAListenerItsSubscription) {
    int heard = 0;
    Subscription kept;
    {
        Event<> event;
        kept = event.Add([&] { ++heard; });
        (void)event.Add([&] { ++heard; });  // its handle dropped at once: still heard
        event.Invoke();
    }
    EXPECT_EQ(heard, 2);
    kept.Dispose();  // the event is gone: nothing to do
    EXPECT_TRUE(kept.disposed());
}

}  // namespace
}  // namespace Eng
