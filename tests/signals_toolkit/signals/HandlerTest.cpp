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

TEST(Handler, CallsWhatItWasMadeFrom) {
    Derived d;
    Handler<int>(&d, &Base::Hit)(1);
    Handler<int>(static_cast<Base*>(&d), &Base::Virtual)(1);  // virtual calls dispatch on the object
    EXPECT_EQ(d.hits, 11);

    std::string seen;
    Handler<const std::string&, int> keep([&](const std::string& text, int n) { seen = text + std::to_string(n); });
    keep("x", 3);
    EXPECT_EQ(seen, "x3");
}

TEST(Handler, RefusesMissingFunctionsAndObjects) {
    void (*none)(int) = nullptr;
    EXPECT_THROW(Handler<int>{none}, std::invalid_argument);
    EXPECT_THROW(Handler<int>(static_cast<Base*>(nullptr), &Base::Hit), std::invalid_argument);
}

}  // namespace
