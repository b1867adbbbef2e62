#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Eng {

// Replaces one file from a thread of its own, so that whoever hands it a text never waits for the
// disk. Each text is written atomically (FileIO::WriteAtomically); a text still waiting when a
// newer one comes is dropped for it, so the file always ends as the newest text.
//
// The thread logs nothing (log listeners are game code, which runs on the main thread): the errors
// of its writes are kept for the owner to report.
class BackgroundFileWriter {
public:
    BackgroundFileWriter(std::filesystem::path path, bool flushToDisk);
    // Finishes the write under way and the one waiting, then ends the thread.
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    // Hands `text` over and returns at once.
    void Write(std::string text);
    // Returns once every text handed over is written (or has failed).
    void Wait();
    // The errors of the writes since the last call, oldest first. Cheap while there are none: the
    // owner asks every frame.
    std::vector<std::string> TakeErrors();
    bool hasErrors() const { return _hasErrors.load(std::memory_order_acquire); }

private:
    void Run();

    const std::filesystem::path _path;
    const bool _flushToDisk;
    std::mutex _mutex;
    std::condition_variable _wake;  // a text came, or the end
    std::condition_variable _idle;  // nothing waiting and nothing under way
    std::optional<std::string> _next;
    bool _writing = false;
    bool _stop = false;
    std::vector<std::string> _errors;
    std::atomic<bool> _hasErrors{false};  // _errors is not empty; set and cleared under the mutex
    std::thread _thread;  // last: it starts once everything above is set
};

}  // namespace Eng
