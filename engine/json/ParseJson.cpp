#include "engine/json/ParseJson.h"

namespace Eng {
namespace {

struct TooDeep {};

// "[json.exception.parse_error.101] parse error at ..." -> "parse error at ..."
std::string WithoutPrefix(const char* what) {
    std::string text = what;
    if (const auto end = text.find("] "); text.rfind("[json.exception.", 0) == 0 && end != std::string::npos)
        text.erase(0, end + 2);
    return text;
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error) {
    // `depth` counts the containers around the one that starts; the parse stops at the first that
    // is one too deep, before it reads on.
    const nlohmann::json::parser_callback_t limit = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens =
            event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
        if (opens && depth >= kMaxJsonDepth) throw TooDeep{};
        return true;
    };
    try {
        return nlohmann::json::parse(text, limit);
    } catch (const TooDeep&) {
        error = "values nest more than " + std::to_string(kMaxJsonDepth) + " levels deep";
    } catch (const nlohmann::json::exception& e) {
        error = WithoutPrefix(e.what());
    }
    return std::nullopt;
}

}  // namespace Eng
