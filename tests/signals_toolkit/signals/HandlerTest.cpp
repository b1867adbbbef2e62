/*
 * Checks the three things a Handler has to get right: when two handlers are equal, which function
 * and object a call reaches, and that null functions and objects are refused. Equality matters
 * because a subscription is found again by comparing handlers. The class pairs with several bases
 * put a method's object at an offset, which tests both comparison and calls through differently
 * typed pointers.
 */
#include "signals_toolkit/signals/Handler.h"

#include <gtest/gtest.h>

#include <string>

using OrvikSignals::Handler;

namespace {

struct Base {
    int hits = 0;
    void Hit(int) { ++hits; }
    void Other(int) {}
    void Look(int) const {}
    virtual void Virtual(int) {}
    virtual ~Base() = default;
};

struct Derived : Base {
    // Adds 10 where Hit adds 1, so a total shows which of the two ran.
    void Virtual(int) override { hits += 10; }
};

void Free(int) {}
void OtherFree(int) {}

TEST(Handler, EqualExactlyForTheSameFunctionOnTheSameTarget) {
    Base a;
    Base b;
    Derived d;
    using H = Handler<int>;
    struct Case {
        const char* name;
        H left;
        H right;
        bool equal;
    };
    // Kept in a variable so that one case can compare two copies of it; handlers made separately
    // from lambdas are unequal even when the text is the same.
    const auto lambda = H([](int) {});
    const Case cases[] = {
        {"same object and method", H(&a, &Base::Hit), H(&a, &Base::Hit), true},
        {"other object", H(&a, &Base::Hit), H(&b, &Base::Hit), false},
        {"other method", H(&a, &Base::Hit), H(&a, &Base::Other), false},
        {"const method", H(&a, &Base::Look), H(static_cast<const Base*>(&a), &Base::Look), true},
        {"base method through a derived pointer", H(&d, &Base::Hit), H(static_cast<Base*>(&d), &Base::Hit), true},
        {"same free function", H(&Free), H(Free), true},
        {"other free function", H(&Free), H(&OtherFree), false},
        {"copies of one lambda handler", lambda, lambda, true},
        {"two handlers from one lambda", H([](int) {}), H([](int) {}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.left == c.right, c.equal) << c.name;
}

// Has a data member and a virtual destructor, so Second starts at an offset inside Both.
struct First {
    int first = 0;
    virtual ~First() = default;
};
struct Second {
    int seen = 0;
    void Take(int value) { seen += value; }
    void Widen(long value) { seen += static_cast<int>(value) * 100; }
    void Peek(int value) const { peeked += value; }
    mutable int peeked = 0;
};
struct Both : First, Second {};

TEST(Handler, SameMethodOnTheSameObjectIsEqualHoweverItsPointerIsTyped) {
    Both both;
    // Typed for Both, the pointer carries the offset to Second, while the handler made from
    // &Second::Take gets there by converting the object pointer. Both name one method on one
    // object and have to compare equal.
    void (Both::*fromDerived)(int) = &Second::Take;
    EXPECT_TRUE(Handler<int>(&both, fromDerived) == Handler<int>(&both, &Second::Take));
    EXPECT_FALSE(Handler<int>(&both, &Second::Widen) == Handler<int>(&both, &Second::Take));
}

TEST(Handler, CallsTheMethodOnTheRightObject) {
    Both both;
    void (Both::*fromDerived)(int) = &Second::Take;  // carries a this adjustment
    Handler<int>(&both, fromDerived)(1);
    Handler<int>(&both, &Second::Take)(2);
    Handler<int>(&both, &Second::Widen)(3);  // parameter converted on the way
    Handler<int>(static_cast<const Both*>(&both), &Second::Peek)(4);
    // 1 and 2 from Take plus 3 * 100 from Widen make 303.
    EXPECT_EQ(both.seen, 303);
    EXPECT_EQ(both.peeked, 4);
    // A wrong offset could have written into First, so its field has to be untouched.
    EXPECT_EQ(both.first, 0);

    Derived d;
    Handler<int>(&d, &Base::Hit)(1);
    Handler<int>(static_cast<Base*>(&d), &Base::Virtual)(1);  // virtual calls dispatch on the object
    // Hit adds 1 and the overridden Virtual adds 10, although it was named through Base.
    EXPECT_EQ(d.hits, 11);
}

TEST(Handler, CallsFreeFunctionsAndKeptCallables) {
    // Static, so the lambdas can use it without a capture, which the conversion to a plain
    // function pointer below requires.
    static int freeCalls;
    freeCalls = 0;
    Handler<int>([](int value) { freeCalls += value; })(2);
    // The unary plus turns the lambda into a function pointer, so the other kind of handler is
    // covered: 2 from the first call and 20 from here make 22.
    Handler<int>(+[](int value) { freeCalls += value * 10; })(2);
    EXPECT_EQ(freeCalls, 22);

    std::string seen;
    Handler<const std::string&, int> keep([&](const std::string& text, int n) { seen = text + std::to_string(n); });
    keep("x", 3);
    EXPECT_EQ(seen, "x3");
}

TEST(Handler, RefusesMissingFunctionsAndObjects) {
    void (*none)(int) = nullptr;
    // Refused on construction, so a bad handler never gets as far as a subscription or a call.
    EXPECT_THROW(Handler<int>{none}, std::invalid_argument);
    EXPECT_THROW(Handler<int>(static_cast<Base*>(nullptr), &Base::Hit), std::invalid_argument);
}

}  // namespace
