/*
 * Declares the swipe tracker, which shares one sampled pointer among listeners that each keep
 * their own speed, drag and stopping threshold.
 */
#pragma once

#include "engine/di/Kernel.h"
#include "signals_toolkit/input/EventCatcher.h"
#include "signals_toolkit/signals/Handler.h"

#include <vector>

namespace OrvikCore::Tools {

class SwipeEventCatcher : public Eng::Di::ITickable {
public:
    using SwipeAction = OrvikSignals::Handler<Eng::Vector2>;
    struct SwipeListener {
        Eng::Vector2 speed;
        float drag = 0.0f;
        // Compared with each axis separately; an axis at or below it is set to zero.
        float stopSpeed = 0.0f;
        SwipeAction callback;
    };

    void Construct(EventCatcher* catcher);
    void AddListener(SwipeAction callback, float drag, float stopSpeed);
    void RemoveListener(const SwipeAction& callback);
    void Tick() override;

    EventCatcher* eventCatcher = nullptr;
    bool isPressed = false;
    float pressTime = -1.0f;
    Eng::Vector2 swipeDistance;
    Eng::Vector2 swipeSpeed;

private:
    void Down(PointerEvent e);
    void Sample();
    // Set by a press and cleared by the first Tick after release.
    PointerEvent _data;
    Eng::Vector2 _lastPosition;
    std::vector<SwipeListener> _swipeListeners;
};

}  // namespace OrvikCore::Tools
