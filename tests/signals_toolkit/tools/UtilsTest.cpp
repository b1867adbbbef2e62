/*
 * Covers the small helpers: cloning through JSON, arithmetic chosen by an enum, random signs and
 * vectors, plane intersection, time text, unit conversion and camel case. Cloning is tried on a
 * recursive record whose own converters turn it into JSON and back. The random tests reseed the
 * shared generator to replay one sequence, and compare a helper's result with values drawn
 * directly.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/text/Format.h"
#include "signals_toolkit/tools/CloneUtils.h"
#include "signals_toolkit/tools/MathOperations.h"
#include "signals_toolkit/tools/RandomUtils.h"
#include "signals_toolkit/tools/SiSysUtils.h"
#include "signals_toolkit/tools/StringExtensions.h"
#include "signals_toolkit/tools/TimeUtils.h"
#include "signals_toolkit/tools/VectorUtils.h"

using Eng::Vector3;
using namespace OrvikCore::Tools;

namespace CloneFixture {
// The child pointer makes the record recursive. A chain of children must end in null, because
// to_json follows it to the end and a loop would never finish.
struct Record {
    std::string name = "none";
    std::vector<int> values{1, 2};  // default contents must be replaced, not appended to
    std::map<std::string, Vector3> points;
    std::shared_ptr<Record> child;
};
// The converters stand in the namespace of Record so that argument-dependent lookup can find them
// from the cloning code.
void to_json(Eng::Json& j, const Record& r) {
    j = Eng::Json{{"name", r.name}, {"values", r.values}, {"points", r.points}};
    // An absent child is written as an explicit null, so the key is there when from_json asks for
    // it.
    j["child"] = r.child ? Eng::Json(*r.child) : Eng::Json(nullptr);
}
// The keys must match those of to_json. Each child is built as a new Record, so the result shares
// no child with the source.
void from_json(const Eng::Json& j, Record& r) {
    j.at("name").get_to(r.name);
    j.at("values").get_to(r.values);
    j.at("points").get_to(r.points);
    r.child = j.at("child").is_null() ? nullptr : std::make_shared<Record>(j.at("child").get<Record>());
}
}  // namespace CloneFixture

TEST(CloneUtils, DeepCopyThroughJson) {
    auto source = std::make_shared<CloneFixture::Record>();
    source->name = "root";
    source->values = {7};
    // 0.1 has no exact binary form, so this value shows whether enough digits are written to read
    // the same float back.
    source->points["a"] = Vector3(1, 0.1f, -3);
    source->child = std::make_shared<CloneFixture::Record>();
    source->child->name = "leaf";

    const auto copy = CloneUtils::CloneJson(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->name, "root");
    EXPECT_EQ(copy->values, (std::vector<int>{7}));
    EXPECT_EQ(copy->points.at("a").y, 0.1f);  // floats survive the text exactly
    ASSERT_NE(copy->child, nullptr);
    EXPECT_NE(copy->child, source->child);
    EXPECT_EQ(copy->child->name, "leaf");
    // Changing the source afterwards shows that the copy holds its own child and not a second
    // pointer to the same one.
    source->child->name = "changed";
    EXPECT_EQ(copy->child->name, "leaf");

    // Empty holders stay empty: a null pointer gives null, and an empty optional gives an empty
    // optional, not one holding a default value.
    EXPECT_EQ(CloneUtils::CloneJson(std::shared_ptr<CloneFixture::Record>()), nullptr);
    EXPECT_FALSE(CloneUtils::CloneJson(std::optional<std::vector<int>>()).has_value());
    EXPECT_EQ(CloneUtils::CloneJson(std::vector<Eng::Color>{Eng::Color::red}), (std::vector<Eng::Color>{Eng::Color::red}));
}

TEST(MathOperations, Do) {
    struct Case { MathOperation op; int a, b, result; };
    // Integer division cuts toward zero, so -7 / 2 is -3 and not -4. An unknown operation hands
    // back the first operand. INT_MAX + 1 is expected to wrap to INT_MIN, which a plain signed
    // addition does not guarantee in C++.
    for (const Case c : {Case{MathOperation::Add, 7, -2, 5}, {MathOperation::Sub, 7, -2, 9},
                         {MathOperation::Multiply, 7, -2, -14}, {MathOperation::Divide, 7, -2, -3},
                         {MathOperation::Divide, -7, 2, -3}, {static_cast<MathOperation>(9), 7, -2, 7},
                         {MathOperation::Add, INT_MAX, 1, INT_MIN}}) {
        EXPECT_EQ(MathOperations::Do(c.op, c.a, c.b), c.result) << Eng::ToString(c.op);
    }
    EXPECT_EQ(MathOperations::Do(MathOperation::Divide, 7.0f, -2.0f), -3.5f);
    EXPECT_EQ(MathOperations::Do(MathOperation::Multiply, 1.5f, 2.0f), 3.0f);
    EXPECT_EQ(MathOperations::Do(static_cast<MathOperation>(-1), 1.5f, 2.0f), 1.5f);
    EXPECT_THROW(MathOperations::Do(MathOperation::Divide, 7, 0), DivideByZeroException);
    // Floats throw as well, although IEEE division would quietly give infinity.
    EXPECT_THROW(MathOperations::Do(MathOperation::Divide, 7.0f, 0.0f), DivideByZeroException);
    // The true quotient is 2147483648, one more than INT_MAX, so it has no int result.
    EXPECT_THROW(MathOperations::Do(MathOperation::Divide, INT_MIN, -1), std::overflow_error);
    EXPECT_EQ(Eng::ToString(MathOperation::Multiply), "Multiply");
}

TEST(RandomUtils, SignAndVectors) {
    Eng::Random::InitState(4);
    std::set<int> signs;
    for (int i = 0; i < 100; ++i) signs.insert(RandomUtils::Sign());
    // Zero must not appear, and both signs must turn up within the 100 draws.
    EXPECT_EQ(signs, (std::set<int>{-1, 1}));
    for (int i = 0; i < 200; ++i) {
        const Vector3 v = RandomUtils::RandomVector();
        ASSERT_TRUE(v.x >= 0 && v.x <= 360 && v.y >= 0 && v.y <= 360 && v.z >= 0 && v.z <= 360);
    }
    // The draws go x, then y, then z.
    Eng::Random::InitState(8);
    // Declarators in one statement are initialised from left to right, which fixes the order of
    // the draws. As arguments of one function call they could be evaluated in any order.
    const float x = Eng::Random::Range(-1.0f, 1.0f), y = Eng::Random::Range(-1.0f, 1.0f), z = Eng::Random::Range(-1.0f, 1.0f);
    Eng::Random::InitState(8);
    EXPECT_EQ(RandomUtils::RandomVector(-1, 1), Vector3(x, y, z));
    // Rewinds to the same start again; without this the call would continue the sequence and get
    // other numbers.
    Eng::Random::InitState(8);
    EXPECT_EQ(VectorUtils::Random(Vector3(-1, -1, -1), Vector3(1, 1, 1)), Vector3(x, y, z));
}

TEST(VectorUtils, LinePlaneIntersection) {
    // Starts away from zero so that a call which leaves it untouched is noticed.
    Vector3 hit(5, 5, 5);
    // The plane is the horizontal one through the first point, y = 1. From (2, 5, 0) along (1, -2,
    // 0) it is reached after (1 - 5) / -2 = 2 steps, at (4, 1, 0).
    EXPECT_TRUE(VectorUtils::LinePlaneIntersection(Vector3(0, 1, 0), Vector3(2, 5, 0), Vector3(1, -2, 0), hit));
    EXPECT_EQ(hit, Vector3(4, 1, 0));
    // Three ways to miss: parallel to the plane, pointing away from it, and so nearly parallel
    // that it counts as such. A miss also resets the hit point to zero.
    for (const Vector3 dir : {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, -0.000001f, 1)}) {
        hit = Vector3(5, 5, 5);
        EXPECT_FALSE(VectorUtils::LinePlaneIntersection(Vector3::zero, Vector3(0, 3, 0), dir, hit)) << dir;
        EXPECT_EQ(hit, Vector3::zero);
    }
    // The offset from the pivot is (1, 0, 0). A quarter turn about y makes it (0, 0, -1), and
    // adding the pivot back gives (1, 0, 0).
    EXPECT_EQ(VectorUtils::RotatePointAroundPivot(Vector3(2, 0, 1), Vector3(1, 0, 1), Vector3(0, 90, 0)),
              Vector3(1, 0, 0));
}

TEST(TimeUtils, NiceTimeAndInverseSmoothTime) {
    struct Case { float timer; const char* text; };
    // Minutes are not carried into hours, so 6000 seconds read 100:00. Fractions are cut: 95.7
    // becomes 95 = 60 + 35.
    for (const Case c : {Case{95.7f, "01:35"}, {59.99f, "00:59"}, {3600, "60:00"}, {0, "00:00"}, {6000, "100:00"},
                         {std::nanf(""), "00:00"}}) {
        EXPECT_EQ(TimeUtils::NiceTime(c.timer), c.text) << c.timer;
    }
    EXPECT_FALSE(TimeUtils::NiceTime(INFINITY).empty());
    // The result runs from -PI/2 at the start of the range through 0 in the middle to PI/2 at its
    // end. Values outside stop at those limits, and a range of no length counts as its start.
    EXPECT_NEAR(TimeUtils::GetInverseSmoothTime(5, 0, 10), 0.0f, 1e-6f);
    EXPECT_NEAR(TimeUtils::GetInverseSmoothTime(-5, 0, 10), -Eng::Mathf::PI / 2, 1e-6f);
    EXPECT_NEAR(TimeUtils::GetInverseSmoothTime(50, 0, 10), Eng::Mathf::PI / 2, 1e-6f);
    EXPECT_NEAR(TimeUtils::GetInverseSmoothTime(5, 3, 3), -Eng::Mathf::PI / 2, 1e-6f);
}

TEST(TimeUtils, TotalSecondsSinceTheEpoch) {
    EXPECT_EQ(TimeUtils::TotalSeconds(Eng::DateTime(1970, 1, 1)), 0);
    // 19723 days * 86400 = 1704067200, plus 45015 seconds for 12:30:15.
    EXPECT_EQ(TimeUtils::TotalSeconds(Eng::DateTime(2024, 1, 1, 12, 30, 15)), 1704112215);
    // Half a second before the epoch truncates toward zero, not down to -1.
    EXPECT_EQ(TimeUtils::TotalSeconds(Eng::DateTime(1970, 1, 1).AddSeconds(-0.5)), 0);
    EXPECT_EQ(TimeUtils::TotalSeconds(Eng::DateTime(1969, 12, 31, 23, 59, 58)), -2);
}

TEST(SmallUtils, UnitsAndText) {
    // The factor is a shortened 1 / 3.6, so 36 km/h comes out a little under 10 m/s; the expected
    // value uses the same factor.
    EXPECT_FLOAT_EQ(SiSysUtils::ConvertKmHtoMS(36), 36 * 0.2777777f);
    EXPECT_FLOAT_EQ(SiSysUtils::ConvertMStoKmH(10), 36);
    EXPECT_EQ(StringExtensions::SplitCamelCase("HelloWorldAgain"), "Hello World Again");
    EXPECT_EQ(StringExtensions::SplitCamelCase("ABC"), "A B C");
    // Outer spaces are trimmed, and a lower-case first letter stays as it is.
    EXPECT_EQ(StringExtensions::SplitCamelCase("  lowerThen  "), "lower Then");
    EXPECT_EQ(StringExtensions::SplitCamelCase(""), "");
}
