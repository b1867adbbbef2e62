/*
 * Checks the easing curves against a table of reference values, at their two ends, and by name.
 * The table covers the inner points at double precision; the second test walks the enum's
 * registered names instead, so it also reaches curves that are not in the table. Both go through
 * Evaluate, which maps a time from 0 to 1 to a progress value.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>


namespace Eng {
namespace {

// Inner points of one curve. Values may leave the range 0 to 1: InBack dips to -0.0877 and OutBack
// peaks at 1.0877 at the middle. An Out curve is its In curve turned round, 1 - In(1 - t): InBack
// at 0.1 is -0.01431422 and OutBack at 0.9 is 1.01431422.
struct EaseCase {
    Ease ease;
    std::array<double, 5> values;  // at t = 0.1, 0.25, 0.5, 0.7, 0.9
};

// Values of Penner's published (t, b, c, d) forms with b = 0, c = 1, d = 1.
const std::vector<EaseCase> kPennerTable = {
    {Ease::InSine, {0.0123116594048622, 0.0761204674887133, 0.292893218813452, 0.546009500260453, 0.843565534959769}},
    {Ease::OutSine, {0.156434465040231, 0.38268343236509, 0.707106781186547, 0.891006524188368, 0.987688340595138}},
    {Ease::InOutSine, {0.0244717418524232, 0.146446609406726, 0.5, 0.793892626146236, 0.975528258147577}},
    {Ease::InQuad, {0.01, 0.0625, 0.25, 0.49, 0.81}},
    {Ease::OutQuad, {0.19, 0.4375, 0.75, 0.91, 0.99}},
    {Ease::InOutQuad, {0.02, 0.125, 0.5, 0.82, 0.98}},
    {Ease::InCubic, {0.001, 0.015625, 0.125, 0.343, 0.729}},
    {Ease::OutCubic, {0.271, 0.578125, 0.875, 0.973, 0.999}},
    {Ease::InOutCubic, {0.004, 0.0625, 0.5, 0.892, 0.996}},
    {Ease::InQuart, {0.0001, 0.00390625, 0.0625, 0.2401, 0.6561}},
    {Ease::OutQuart, {0.3439, 0.68359375, 0.9375, 0.9919, 0.9999}},
    {Ease::OutQuint, {0.40951, 0.7626953125, 0.96875, 0.99757, 0.99999}},
    {Ease::InExpo, {0.001953125, 0.0055242717280199, 0.03125, 0.125, 0.5}},
    {Ease::OutExpo, {0.5, 0.823223304703363, 0.96875, 0.9921875, 0.998046875}},
    {Ease::InOutExpo, {0.001953125, 0.015625, 0.5, 0.96875, 0.998046875}},
    {Ease::InCirc, {0.00501256289338003, 0.0317541634481457, 0.133974596215561, 0.285857157145715, 0.564110105645933}},
    {Ease::OutCirc, {0.435889894354067, 0.661437827766148, 0.866025403784439, 0.953939201416946, 0.99498743710662}},
    {Ease::InOutCirc, {0.0101020514433644, 0.0669872981077807, 0.5, 0.9, 0.989897948556636}},
    {Ease::InBack, {-0.01431422, -0.0641365625, -0.0876975, 0.0928677399999998, 0.59117202}},
    {Ease::OutBack, {0.40882798, 0.8174096875, 1.0876975, 1.08019954, 1.01431422}},
    {Ease::InOutBack, {-0.037518552, -0.09968184375, 0.5, 1.078833484, 1.037518552}},
    {Ease::InBounce, {0.0118750000000001, 0.02734375, 0.234375, 0.319375, 0.924375}},
    {Ease::OutBounce, {0.075625, 0.47265625, 0.765625, 0.930625, 0.988125}},
    {Ease::InOutBounce, {0.03, 0.1171875, 0.5, 0.955, 0.97}},
    {Ease::InElastic, {0.001953125, -0.0055242717280199, -0.015625, 0.125, -0.25}},
    {Ease::OutElastic, {1.25, 0.911611652351682, 1.015625, 1.00390625, 0.998046875}},
    {Ease::InOutElastic, {0.000339156597005725, 0.011969444423734, 0.5, 0.976061111152532, 0.999660843402994}},
};

TEST(EaseTest, MatchesPennersFormulasInDoublePrecision) {
    // Must stay in step with the columns of EaseCase::values, which are matched by index.
    const double points[] = {0.1, 0.25, 0.5, 0.7, 0.9};
    for (const auto& c : kPennerTable) {
        for (int i = 0; i < 5; ++i) {
            // The tolerance is tight enough to fail a curve computed in float, whose error near 1
            // is around 1e-8.
            EXPECT_NEAR(Evaluate(c.ease, points[i]), c.values[i], 1e-12)
                << EnumToString(c.ease) << " at " << points[i];
        }
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    // The argument only selects the enum type. A curve added with its name is tested here without
    // further work.
    for (const auto& [value, name] : EngEnumNames(Ease::Linear).entries()) {
        const auto ease = static_cast<Ease>(value);
        // The plain exponential formula 2^(10(t - 1)) gives about 0.00098 at t = 0, so such curves
        // need exact ends to pass.
        EXPECT_NEAR(Evaluate(ease, 0.0), 0.0, 1e-12) << name;
        EXPECT_NEAR(Evaluate(ease, 1.0), 1.0, 1e-12) << name;
        // Compared exactly, because a clamped input must give the very same result as the end
        // itself.
        EXPECT_EQ(Evaluate(ease, -0.5), Evaluate(ease, 0.0)) << name;
        EXPECT_EQ(Evaluate(ease, 1.5), Evaluate(ease, 1.0)) << name;
    }
    // Linear is not in the table, so an inner point is checked here.
    EXPECT_DOUBLE_EQ(Evaluate(Ease::Linear, 0.3), 0.3);
}

TEST(EaseTest, NamesReadBackToTheirCurves) {
    const auto& entries = EngEnumNames(Ease::Linear).entries();
    // Holds while the values run from 0 without gaps, each has a name and InOutBounce is last. A
    // curve appended after it must be reflected here.
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(Ease::InOutBounce) + 1);
    Ease parsed = Ease::Linear;
    ASSERT_TRUE(TryParseEnum("OutBack", parsed));
    EXPECT_EQ(parsed, Ease::OutBack);
    EXPECT_EQ(EnumToString(Ease::InOutBounce), "InOutBounce");
}

}  // namespace
}  // namespace Eng
