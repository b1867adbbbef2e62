#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Eng {

class Engine;

// Work that completes over frames (scene and asset loads). The engine advances every running
// operation one step per frame, after the systems' EndOfFrame; an operation started during a frame
// makes its first step at that frame's end, so it never completes inside the call that started it.
// Completion callbacks run in the engine's step, on the main thread.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool isDone() const { return _done; }
    // 0 to 1; 1 once done, also after a failure.
    float progress() const { return _progress; }
    // Done without a result (a missing or malformed asset, a target that went away).
    bool failed() const { return _failed; }

    // Runs once the operation is done; at once when it is done already.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

protected:
    AsyncOperation() = default;

    // Hands the operation to the running engine's frame loop.
    void Start();
    // One step; the engine calls it once per frame until the operation is done.
    virtual void Advance() = 0;
    void SetProgress(float value) { _progress = value; }
    void Complete(bool failed = false);

private:
    friend class Engine;
    std::vector<std::function<void(AsyncOperation&)>> _completed;
    float _progress = 0.0f;
    bool _done = false;
    bool _failed = false;
};

}  // namespace Eng
