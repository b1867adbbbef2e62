/*
 * Passes texts from the caller to one writer thread through a single slot, `_next`, guarded by
 * `_mutex`. Write fills the slot and wakes Run, which empties it and writes the file. Outcomes
 * come back through `_errors` for TakeErrors and `_idle` for Wait.
 */
#include "engine/services/BackgroundFileWriter.h"

#include <utility>

#include "engine/services/FileIO.h"

namespace Eng {

BackgroundFileWriter::BackgroundFileWriter(std::filesystem::path path, bool flushToDisk)
    : _path(std::move(path)), _flushToDisk(flushToDisk), _thread([this] { Run(); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_one();
    _thread.join();
}

void BackgroundFileWriter::Write(std::string text) {
    {
        std::lock_guard lock(_mutex);
        _next = std::move(text);
    }
    _wake.notify_one();
}

void BackgroundFileWriter::Wait() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return !_next && !_writing; });
}

std::vector<std::string> BackgroundFileWriter::TakeErrors() {
    // Skips the mutex while there is nothing to report; an error stored just after this check is
    // returned by the next call.
    if (!_hasErrors.load(std::memory_order_acquire)) return {};
    std::lock_guard lock(_mutex);
    _hasErrors.store(false, std::memory_order_relaxed);
    return std::exchange(_errors, {});
}

void BackgroundFileWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _next || _stop; });
        if (!_next) return;  // stopping, and everything is written
        std::string text = std::move(*_next);
        _next.reset();
        _writing = true;
        lock.unlock();
        std::string error;
        // Runs unlocked, so Write can refill the slot during a slow disk write.
        const bool written = FileIO::WriteAtomically(_path, text, _flushToDisk, error);
        lock.lock();
        _writing = false;
        if (!written) {
            _errors.push_back(std::move(error));
            _hasErrors.store(true, std::memory_order_release);
        }
        // A text that came during the write keeps Wait blocked until it is written too.
        if (!_next) _idle.notify_all();
    }
}

}  // namespace Eng
