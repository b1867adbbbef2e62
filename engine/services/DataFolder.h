#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Eng::DataFolder {

// The environment variable that moves the per-user data folder.
inline constexpr const char* kEnvironmentVariable = "PRECINCT_DATA_DIR";
// The command-line option that moves it: "--data-dir PATH" or "--data-dir=PATH".
inline constexpr const char* kCommandLineOption = "--data-dir";

// The folder given on the command line, if any.
std::optional<std::filesystem::path> FromCommandLine(int argc, const char* const* argv);

// Where the player's files live: the command-line folder, else $PRECINCT_DATA_DIR, else
// $XDG_DATA_HOME/precinct, else ~/.local/share/precinct.
std::filesystem::path Resolve(const std::optional<std::filesystem::path>& commandLine = std::nullopt);

// Makes `folder` (and the folders above it) when missing; nothing when the game can then use it,
// else why not ("Not a directory", "Permission denied", "File name too long" ...). A folder the
// game can read but not write is usable: the files in it are then read and not saved.
std::optional<std::string> Prepare(const std::filesystem::path& folder);

}  // namespace Eng::DataFolder
