#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Engine.h"

namespace Eng {

namespace detail {
class CurlWorker;
}

enum class WebRequestResult {
    Success,          // an answer with a status below 400
    ConnectionError,  // no answer: refused, unreachable, no such host, time-out, TLS
    ProtocolError,    // an answer with an error status (400 and up)
};

struct WebResponse {
    WebRequestResult result = WebRequestResult::ConnectionError;
    long statusCode = 0;  // 0 when no answer came
    bool timedOut = false;
    std::string error;  // empty on success
    std::string text;   // the body

    bool ok() const { return result == WebRequestResult::Success; }
};

// Form-style URL escaping: letters, digits and "-_.~" stay, a space becomes "+", every other
// byte "%XX" (upper-case hex).
std::string EscapeURL(std::string_view text);

// Web requests as the game uses them: a GET with a time-out whose completion arrives later on the
// main thread, never inside the call.
class IWebRequests {
public:
    using Id = std::uint64_t;
    using Completion = std::function<void(const WebResponse&)>;

    virtual ~IWebRequests() = default;
    // `timeoutSeconds` bounds the whole request; 0 or less sets no bound. Only http and https
    // addresses are fetched; anything else completes as a connection error.
    virtual Id Get(std::string_view url, double timeoutSeconds, Completion completion) = 0;
    // The completion of a cancelled request never runs; cancelling a finished one does nothing.
    virtual void Cancel(Id id) = 0;
};

// The requests over the network, through libcurl. They run on one worker thread of the service
// (started with the first request), which never touches game state: finished requests are handed
// back, and their completions run on the main thread at the start of an engine frame (the
// systems' BeforeUpdate), so a frame never waits for the network. Destroying the service
// abandons what is still running, without completions.
class WebRequests final : public IWebRequests, private EngineSystem {
public:
    explicit WebRequests(Engine& engine);
    ~WebRequests() override;

    Id Get(std::string_view url, double timeoutSeconds, Completion completion) override;
    void Cancel(Id id) override;
    // Requests whose completion has not run yet.
    int pendingCount() const { return static_cast<int>(_pending.size()); }

private:
    void BeforeUpdate() override;

    std::unique_ptr<detail::CurlWorker> _worker;
    std::unordered_map<Id, Completion> _pending;
    Id _nextId = 1;
    // Lets a completion that destroys the service end the delivery safely.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Eng
