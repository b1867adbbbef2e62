#include "engine/services/AnalyticsSink.h"

#include "engine/core/Debug.h"

namespace Eng {

void AnalyticsFileSink::Write(const nlohmann::json& event) {
    if (_failed) return;
    if (!_out.is_open()) {
        std::error_code ec;
        if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ec);
        _out.open(_file, std::ios::app);
    }
    // Invalid UTF-8 in a text the game passed is replaced rather than thrown on.
    if (_out) _out << event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    if (!_out) {
        _failed = true;
        Debug::LogError("Analytics: cannot write " + _file.string() + "; further events are dropped.");
    }
}

}  // namespace Eng
