#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Eng::FileIO {

// Replaces `path` with `content` so that a crash or power loss at any moment leaves either the
// old file or the new one, never a mix: the bytes go to a temporary file beside it, which is
// flushed and renamed over the old file, and the folder entry is flushed too. With
// `flushToDisk` off the two flushes are skipped (still atomic against a crash of the process,
// not against power loss). Creates missing folders. On failure returns false and fills `error`.
bool WriteAtomically(const std::filesystem::path& path, std::string_view content, bool flushToDisk,
                     std::string& error);

// The whole file, or nothing when it cannot be read (`error` says why; empty when it is absent).
std::optional<std::string> ReadAll(const std::filesystem::path& path, std::string& error);

// Moves an unreadable file out of the way under "<name><suffix>", or "<name><suffix>.N" when
// that is taken; returns the new path, or nothing when the move failed.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix,
                                               std::string& error);

}  // namespace Eng::FileIO
