/*
 * Runs HTTP GET requests on one thread, which alone handles the transfers. Start and Cancel only
 * queue work under `_mutex` and wake that thread. Each pass of Run empties both queues, lets curl
 * make progress, moves completed responses to `_finished` and sleeps until there is more to do.
 * TakeFinished then hands those responses to the caller.
 */
#include "engine/services/CurlWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace Eng::detail {
namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// A body can arrive in several pieces, hence the append. curl aborts the transfer if the returned
// count differs from the one it passed in.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// The easy handle keeps raw pointers to `body`, `error` and the struct itself, so a Transfer must
// not move while curl uses it. Run therefore stores unique_ptrs, whose targets stay put when the
// vector grows.
struct CurlWorker::Transfer {
    Id id;
    CURL* easy;
    std::string body;
    char error[CURL_ERROR_SIZE] = {};
};

CurlWorker::CurlWorker() {
    InitCurlOnce();
    _multi = curl_multi_init();
    // Comes after curl_multi_init because Run reads `_multi` as soon as it starts.
    _thread = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    // Without this the join could wait out the poll in Run, up to a second. The multi handle is
    // freed only after the join, once Run has removed its easy handles from it.
    Wake();
    _thread.join();
    curl_multi_cleanup(Multi(_multi));
}

void CurlWorker::Start(Id id, std::string url, long timeoutMilliseconds) {
    {
        std::lock_guard lock(_mutex);
        _incoming.push_back({id, std::move(url), timeoutMilliseconds});
    }
    Wake();
}

void CurlWorker::Cancel(Id id) {
    {
        std::lock_guard lock(_mutex);
        _cancelled.push_back(id);
    }
    Wake();
}

std::vector<CurlWorker::Finished> CurlWorker::TakeFinished() {
    std::lock_guard lock(_mutex);
    return std::exchange(_finished, {});
}

// curl_multi_wakeup may be called from another thread. If no poll is under way, it makes the next
// one return at once, so work queued just before the thread sleeps is not delayed.
void CurlWorker::Wake() { curl_multi_wakeup(Multi(_multi)); }

void CurlWorker::Run() {
    CURLM* multi = Multi(_multi);
    std::vector<std::unique_ptr<Transfer>> transfers;
    // The handle has to leave the multi before it is cleaned up, and the Transfer is freed last
    // because the handle points into it.
    const auto drop = [&](std::vector<std::unique_ptr<Transfer>>::iterator it) {
        curl_multi_remove_handle(multi, (*it)->easy);
        curl_easy_cleanup((*it)->easy);
        return transfers.erase(it);
    };

    for (;;) {
        std::vector<Job> incoming;
        std::vector<Id> cancelled;
        {
            std::lock_guard lock(_mutex);
            if (_stop) break;
            incoming.swap(_incoming);
            cancelled.swap(_cancelled);
        }
        for (Job& job : incoming) {
            auto transfer = std::make_unique<Transfer>();
            transfer->id = job.id;
            transfer->easy = curl_easy_init();
            CURL* easy = transfer->easy;
            // curl copies the URL, so the job can be destroyed at the end of this pass.
            curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            // Only the web: a file:// or other address the game was handed is not fetched.
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, job.timeoutMilliseconds);
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals, on this thread
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
            curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
            curl_multi_add_handle(multi, easy);
            transfers.push_back(std::move(transfer));
        }
        // Handled after the starts, so a request started and cancelled between two passes is found
        // here. An id that is no longer running is ignored, and a response already in `_finished`
        // stays there.
        for (Id id : cancelled) {
            auto it = std::find_if(transfers.begin(), transfers.end(), [id](const auto& t) { return t->id == id; });
            if (it != transfers.end()) drop(it);
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            const CURLcode code = message->data.result;
            WebResponse response;
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
            if (code != CURLE_OK) {
                response.result = WebRequestResult::ConnectionError;
                response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
                // curl may leave the buffer empty on failure; the general text for the code is
                // used then.
                response.error = transfer->error[0] ? transfer->error : curl_easy_strerror(code);
                // A status may have arrived before the transfer broke off, for example on a
                // time-out halfway through the body.
                response.statusCode = 0;
            } else if (response.statusCode >= 400) {
                // curl counts a 404 as a completed transfer, so error statuses are sorted out
                // here, and the server's body is kept.
                response.result = WebRequestResult::ProtocolError;
                response.error = "HTTP error " + std::to_string(response.statusCode);
                response.text = std::move(transfer->body);
            } else {
                response.result = WebRequestResult::Success;
                response.text = std::move(transfer->body);
            }
            {
                std::lock_guard lock(_mutex);
                _finished.emplace_back(transfer->id, std::move(response));
            }
            drop(std::find_if(transfers.begin(), transfers.end(), [&](const auto& t) { return t.get() == transfer; }));
        }
        // Sleeps until a socket is ready, a time-out is due or the main thread wakes it.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }

    while (!transfers.empty()) drop(transfers.begin());
}

}  // namespace Eng::detail
