/*
 * Replaces, reads and sets aside whole files, using POSIX calls where the standard library gives
 * no control over flushing. Failures come back as a false or empty result with a text in error,
 * not as an I/O exception.
 */
#include "engine/services/FileIO.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Eng::FileIO {
namespace {

// Reads errno, so it has to run before any cleanup; callers build the text first and only then
// close and unlink.
std::string Describe(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + " \"" + path.string() + "\": " + std::strerror(errno);
}

// A write may take fewer bytes than asked: after 4096 of 10000 the loop goes on with the other
// 5904. An interrupted call is retried, and empty content succeeds without writing.
bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder, std::string& error) {
    // An empty folder means the path had no parent part, so the current folder is flushed.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Describe("Can't open folder", folder);
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok) error = Describe("Can't flush folder", folder);
    ::close(fd);
    return ok;
}

}  // namespace

bool WriteAtomically(const std::filesystem::path& path, std::string_view content, bool flushToDisk,
                     std::string& error) {
    const std::filesystem::path folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "Can't create folder \"" + folder.string() + "\": " + ec.message();
            return false;
        }
    }
    std::filesystem::path temporary = path;
    // Staying in the same folder keeps the rename within one file system. A temporary file left by
    // a crash is truncated and reused.
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Describe("Can't create", temporary);
        return false;
    }
    // The flush must precede the rename, or a power loss could leave the new name on a file whose
    // bytes never reached the disk.
    if (!WriteAll(fd, content) || (flushToDisk && ::fsync(fd) != 0)) {
        error = Describe("Can't write", temporary);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    // Some file systems report a failed write only on close, so this is checked while the old file
    // is still in place.
    if (::close(fd) != 0) {
        error = Describe("Can't close", temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Describe("Can't replace", path);
        ::unlink(temporary.c_str());
        return false;
    }
    // Without this the rename itself may not survive a power loss.
    return !flushToDisk || SyncFolder(folder, error);
}

std::optional<std::string> ReadAll(const std::filesystem::path& path, std::string& error) {
    // Keeps a text left by an earlier call from making an absent file look like a failure.
    error.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // A folder that can't be searched hides the file: that is not an absent file.
        if (ec) error = "Can't open \"" + path.string() + "\": " + ec.message();
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = Describe("Can't open", path);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on text, not on in, so it is returned as an empty string.
    if (in.bad()) {
        error = Describe("Can't read", path);
        return std::nullopt;
    }
    return std::move(text).str();
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix,
                                               std::string& error) {
    std::filesystem::path target = path;
    target += std::string(suffix);
    std::error_code ec;
    // A rename silently replaces its target, so a free name is found first to keep files set aside
    // earlier. With the suffix ".bad" the tries are "save.bad", "save.bad.1", "save.bad.2".
    for (int n = 1; std::filesystem::exists(target, ec); ++n) {
        target = path;
        target += std::string(suffix) + "." + std::to_string(n);
    }
    if (::rename(path.c_str(), target.c_str()) != 0) {
        error = Describe("Can't move aside", path);
        return std::nullopt;
    }
    return target;
}

}  // namespace Eng::FileIO
