/*
 * Runs GET requests on a worker and hands their answers over during engine frames. Get files the
 * completion under a fresh id, wakes BeforeUpdate and starts the transfer; BeforeUpdate later
 * looks finished ids up in the pending map. An id no longer there is skipped, which is how Cancel
 * silences an answer that has already arrived.
 */
#include "engine/services/WebRequests.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/services/CurlWorker.h"

namespace Eng {

std::string EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

WebRequests::WebRequests(Engine& engine) { engine.AddSystem(*this); }

// The worker goes first (joining its thread), then the completions that never ran.
WebRequests::~WebRequests() {
    *_alive = false;
    _worker.reset();
}

WebRequests::Id WebRequests::Get(std::string_view url, double timeoutSeconds, Completion completion) {
    if (!_worker) _worker = std::make_unique<detail::CurlWorker>();
    const Id id = _nextId++;
    _pending.emplace(id, std::move(completion));
    Wake(Phase::BeforeUpdate);
    // At least 1 ms for a positive time-out: 0.0004 s would round to 0, which means no bound.
    const long timeoutMilliseconds =
        timeoutSeconds > 0.0 ? std::max(1L, static_cast<long>(std::llround(timeoutSeconds * 1000.0))) : 0L;
    _worker->Start(id, std::string(url), timeoutMilliseconds);
    return id;
}

void WebRequests::Cancel(Id id) {
    if (_pending.erase(id) == 0) return;
    _worker->Cancel(id);
}

void WebRequests::BeforeUpdate() {
    if (!_worker || _pending.empty()) {
        Rest(Phase::BeforeUpdate);
        return;
    }
    // A completion may destroy this object, so a local copy keeps the flag readable before members
    // are touched again.
    const std::shared_ptr<bool> alive = _alive;
    for (auto& [id, response] : _worker->TakeFinished()) {
        if (!*alive) return;
        auto it = _pending.find(id);
        if (it == _pending.end()) continue;  // cancelled meanwhile
        // Moved out and erased before it runs, because the completion may itself call Get or
        // Cancel and change the map.
        Completion completion = std::move(it->second);
        _pending.erase(it);
        try {
            if (completion) completion(response);
        } catch (const std::exception& ex) {
            Debug::LogException(ex);
        }
    }
}

}  // namespace Eng
