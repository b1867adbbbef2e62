/*
 * Chooses the folder for the player's files and checks that it can be used. FromCommandLine finds
 * the option, Resolve takes the first source that gives a path, and Prepare creates the folder or
 * returns the reason it cannot be used.
 */
#include "engine/services/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unistd.h>

namespace Eng::DataFolder {
namespace {

// A variable set to an empty string counts as unset, so Resolve moves on to its next source.
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

std::optional<std::filesystem::path> FromCommandLine(int argc, const char* const* argv) {
    const std::string_view option = kCommandLineOption;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == option && i + 1 < argc) return std::filesystem::path(argv[i + 1]);
        // The '=' test keeps a longer option such as `--data-dirs` from matching. `--data-dir=`
        // yields an empty path, which Resolve passes over.
        if (arg.size() > option.size() && arg.substr(0, option.size()) == option && arg[option.size()] == '=')
            return std::filesystem::path(arg.substr(option.size() + 1));
    }
    return std::nullopt;
}

std::filesystem::path Resolve(const std::optional<std::filesystem::path>& commandLine) {
    if (commandLine && !commandLine->empty()) return *commandLine;
    if (const char* dir = NonEmptyEnv(kEnvironmentVariable)) return dir;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "precinct";
    if (const char* home = NonEmptyEnv("HOME")) return std::filesystem::path(home) / ".local" / "share" / "precinct";
    return std::filesystem::current_path() / "precinct-data";
}

std::optional<std::string> Prepare(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return ec.message();
    if (!std::filesystem::is_directory(folder, ec)) return ec ? ec.message() : "Not a directory";
    // On a folder, X_OK is the right to reach the files inside it.
    if (::access(folder.c_str(), R_OK | X_OK) != 0) return std::string(std::strerror(errno));
    return std::nullopt;
}

}  // namespace Eng::DataFolder
