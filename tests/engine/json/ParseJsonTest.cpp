/*
 * Feeds ParseJson texts at and just past its nesting limit, a number too large to hold and a
 * cut-off array, and compares the exact error text.
 */
#include "engine/json/ParseJson.h"

#include <string>

#include <gtest/gtest.h>

namespace {

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(ParseJsonTest, RefusesWhatIsNotJsonOrNestsTooDeepWithTheReason) {
    struct Case {
        std::string text;
        std::string error;  // empty: parses
    };
    // An enclosing object uses up one level, so it may hold only kMaxJsonDepth - 1 arrays. The
    // expected messages spell out 512 and must change along with the constant.
    const Case cases[] = {
        {Nested(Eng::kMaxJsonDepth), ""},
        {"{\"a\": " + Nested(Eng::kMaxJsonDepth - 1) + "}", ""},
        {Nested(Eng::kMaxJsonDepth + 1), "values nest more than 512 levels deep"},
        {"{\"a\": " + Nested(Eng::kMaxJsonDepth) + "}", "values nest more than 512 levels deep"},
        {"[1e400]", "number overflow parsing '1e400'"},
        {"[1,",
         "parse error at line 1, column 4: syntax error while parsing value - unexpected end of input; "
         "expected '[', '{', or a literal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 30));
        std::string error;
        const auto parsed = Eng::ParseJson(c.text, error);
        EXPECT_EQ(parsed.has_value(), c.error.empty());
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
