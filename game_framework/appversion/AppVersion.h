#pragma once

#include <string>

namespace OrvikCore::Game {

// The running application's version as major.minor.build, and version comparison.
class AppVersion {
public:
    static constexpr int EQUAL = 0;
    static constexpr int HIGHER = 1;
    static constexpr int LOWER = -1;

    static int major();
    static int minor();
    static int build();
    static const std::string& version();

    // Sets all three to -1, then parses the parts in order; a part that is not a number becomes
    // 0 and a missing part stays -1, and either ends the parse with false (logged).
    static bool ParseVersion(const std::string& versionStr, int& major, int& minor, int& build);
    // HIGHER when a is the higher version, LOWER when it is the lower, EQUAL otherwise;
    // numbers are compared part by part, whatever the parse reported.
    static int Compare(const std::string& versionA, const std::string& versionB);

private:
    static void EnsureInitialized();

    static inline bool _isInitialized = false;
    static inline int _major = 0;
    static inline int _minor = 0;
    static inline int _build = 0;
    static inline std::string _cachedFullVersion;
};

}  // namespace OrvikCore::Game
