#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"

namespace OrvikCore::Game {

// A looping scale pulse for a UI element (down to 0.9 and back), faded in when it starts and out
// when it stops. Its tweens run in real time and die with it.
class WobbleAnimation : public Eng::Behaviour {
public:
    static constexpr float kWobbleScale = 0.9f;

    // None: its own transform (taken on its first frame).
    Eng::Ref<Eng::Transform> transformToWobble;
    bool playAtStart = true;
    // The fade's length and half a wobble's.
    float duration = 0.4f;
    bool playing = false;

    void Play();
    void Stop();

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Eng::Ref<Eng::CanvasGroup> _group;
};

}  // namespace OrvikCore::Game
