#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Eng {

// How deep values may nest in JSON read from a file. Writing a value out, copying or comparing it
// recurses once per level, so a file nested tens of thousands deep would overflow the stack.
inline constexpr int kMaxJsonDepth = 512;

// Parses JSON text read from a file (save files, assets, the player's data). Nothing when the text
// is not JSON, holds a number beyond the range of a double, or nests deeper than kMaxJsonDepth;
// `error` then says why, as "parse error at line 1, column 2: ...".
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error);

}  // namespace Eng
