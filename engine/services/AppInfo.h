#pragma once

#include <string>

namespace Eng {

// Facts about the running application.
class AppInfo {
public:
    // The application's version string: the build's version unless a test set another.
    static const std::string& Version();
    static void SetVersion(std::string version);
    static void ResetVersion();
};

}  // namespace Eng
