#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace Eng {
class CanvasGroup;
class Transform;
}  // namespace Eng

namespace OrvikCore::Tools {

// A tutorial hint that fades in and wobbles until stopped, in real time so it also plays while
// the game is paused.
class TutorialWobble : public Eng::Behaviour {
public:
    static constexpr float duration = 0.4f;

    Eng::Ref<Eng::Transform> transformToWobble;  // its own transform when none is set

    // Takes the fading group of the object, hides it and deactivates the object.
    void Init();
    // Ignored while playing: shows the object, fades in and wobbles the scale between 1 and 0.9.
    void Play();
    // Ignored while not playing: stops the wobble, fades out and deactivates the object at the end.
    void Stop();
    bool playing() const { return _playing; }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void OnDestroy() override { Stop(); }

private:
    void Fade(float alpha);

    Eng::Ref<Eng::CanvasGroup> _group;
    Eng::Tween _fade;
    bool _playing = false;
};

}  // namespace OrvikCore::Tools
