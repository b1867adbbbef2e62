/*
 * Holds one process-wide version string that starts as the build's version, can be replaced
 * through SetVersion, and returns to the build's version on a process reset.
 */
#include "engine/services/AppInfo.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Version.h"

namespace Eng {
namespace {

std::string& VersionSlot() {
    static std::string version = kBuildVersion;
    return version;
}

}  // namespace

const std::string& AppInfo::Version() { return VersionSlot(); }
void AppInfo::SetVersion(std::string version) { VersionSlot() = std::move(version); }
void AppInfo::ResetVersion() { VersionSlot() = kBuildVersion; }
ENG_REGISTER_PROCESS_RESET(Platform, &AppInfo::ResetVersion);

}  // namespace Eng
