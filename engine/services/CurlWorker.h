#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/services/WebRequests.h"

namespace Eng::detail {

// The thread that runs the web requests: one libcurl multi handle serving every transfer at once.
// The main thread hands it work and picks up results through the locked queues below; nothing else
// is shared.
class CurlWorker {
public:
    using Id = std::uint64_t;
    using Finished = std::pair<Id, WebResponse>;

    CurlWorker();
    // Stops the thread; transfers still running are dropped.
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    void Start(Id id, std::string url, long timeoutMilliseconds);
    void Cancel(Id id);
    // Everything that finished since the last call.
    std::vector<Finished> TakeFinished();

private:
    struct Job {
        Id id;
        std::string url;
        long timeoutMilliseconds;
    };
    struct Transfer;

    void Run();
    void Wake();

    std::mutex _mutex;
    std::vector<Job> _incoming;
    std::vector<Id> _cancelled;
    std::vector<Finished> _finished;
    bool _stop = false;
    void* _multi = nullptr;  // CURLM*, kept out of this header
    std::thread _thread;
};

}  // namespace Eng::detail
