/*
 * Lets an operation finish once and tell its listeners: Start hands it to the running engine, and
 * Complete settles the result before the stored callbacks run.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

#include <exception>

namespace Eng {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (_done) callback(*this);
    else _completed.push_back(std::move(callback));
}

// The operation must already be owned by a shared_ptr, otherwise shared_from_this throws
// std::bad_weak_ptr.
void AsyncOperation::Start() { Engine::Get().StartOperation(shared_from_this()); }

void AsyncOperation::Complete(bool failed) {
    if (_done) return;
    // Set before the callbacks run, so a listener they add is called at once.
    _done = true;
    _failed = failed;
    _progress = 1.0f;
    auto callbacks = std::move(_completed);
    _completed.clear();
    // One listener's failure does not keep the others from hearing of the completion.
    for (auto& callback : callbacks) {
        try {
            callback(*this);
        } catch (const std::exception& ex) {
            Debug::LogException(ex);
        }
    }
}

}  // namespace Eng
