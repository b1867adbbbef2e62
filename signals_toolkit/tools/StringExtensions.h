#pragma once

#include <string>
#include <string_view>

namespace OrvikCore::Tools {

struct StringExtensions {
    // One space before every capital A to Z, then white space trimmed at both ends:
    // "HelloWorldAgain" gives "Hello World Again", "ABC" gives "A B C".
    static std::string SplitCamelCase(std::string_view input);
};

}  // namespace OrvikCore::Tools
