/*
 * Splits a version string at its dots into three numbers, compares two such strings and serves the
 * running application's numbers. The getters go through EnsureInitialized, which keeps the last
 * parsed string and its numbers in static fields and parses again when the application's version
 * differs from it. Compare parses both of its arguments on each call and leaves those fields
 * alone.
 */
#include "game_framework/appversion/AppVersion.h"

#include "engine/core/Debug.h"
#include "engine/services/AppInfo.h"

#include <cctype>
#include <charconv>
#include <string_view>
#include <vector>

namespace OrvikCore::Game {
namespace {

// Gives one part more than there are dots, so "1.2." ends with an empty part. The views point into
// the caller's string and must not outlive it.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// A decimal integer with optional surrounding white space and sign.
bool TryParseInt(std::string_view text, int& out) {
    out = 0;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // from_chars accepts a minus but no plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || (text.front() == '-' && text.size() == 1)) return false;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "3b" fails, as does a number too large for int, and out then
    // keeps its 0.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

}  // namespace

void AppVersion::EnsureInitialized() {
    // Parsed once; a test that changes the application's version gets it parsed again.
    const std::string& running = Eng::AppInfo::Version();
    if (_isInitialized && _cachedFullVersion == running) return;
    _isInitialized = true;
    _cachedFullVersion = running;
    ParseVersion(_cachedFullVersion, _major, _minor, _build);
}

int AppVersion::major() {
    EnsureInitialized();
    return _major;
}

int AppVersion::minor() {
    EnsureInitialized();
    return _minor;
}

int AppVersion::build() {
    EnsureInitialized();
    return _build;
}

const std::string& AppVersion::version() {
    EnsureInitialized();
    return _cachedFullVersion;
}

bool AppVersion::ParseVersion(const std::string& versionStr, int& major, int& minor, int& build) {
    const std::vector<std::string_view> parts = Split(versionStr);
    major = minor = build = -1;
    struct Part {
        int& out;
        const char* name;
    };
    const Part order[] = {{major, "major"}, {minor, "minor"}, {build, "build"}};
    for (std::size_t i = 0; i < 3; ++i) {
        if (i >= parts.size()) {
            Eng::Debug::LogError("Version \"" + versionStr + "\" has no _" + order[i].name + "_ version number");
            return false;
        }
        if (!TryParseInt(parts[i], order[i].out)) {
            Eng::Debug::LogError(std::string("Can't parse _") + order[i].name + "_ version number");
            return false;
        }
    }
    return true;
}

int AppVersion::Compare(const std::string& versionA, const std::string& versionB) {
    int a[3];
    int b[3];
    ParseVersion(versionA, a[0], a[1], a[2]);
    ParseVersion(versionB, b[0], b[1], b[2]);
    // The first differing part decides: "1.10.0" is HIGHER than "1.9.9" since 10 > 9, and "1.2" is
    // LOWER than "1.2.0" since its missing build is -1.
    for (int i = 0; i < 3; ++i) {
        if (a[i] > b[i]) return HIGHER;
        if (a[i] < b[i]) return LOWER;
    }
    return EQUAL;
}

}  // namespace OrvikCore::Game
