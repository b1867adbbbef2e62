#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"

namespace OrvikCore::Game {

// The loading scene's controller: loads "GameScene" additively behind a progress slider, lets it
// activate once its own input event system is gone, waits until the first level has started,
// fades out and unloads its own scene. Something wired in the scene calls Load.
class LoadGameScene : public Eng::Behaviour {
public:
    static constexpr float kWait = 0.1f;
    static constexpr float kFadeDuration = 0.3f;

    void Load();
    void SetProgress(float value);

    void Start() override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Routine LoadRoutine();
    Eng::CanvasGroup* group();

    Eng::Ref<Eng::EventSystem> _eventSystem;
    Eng::Ref<Eng::Slider> _progress;
    Eng::Ref<Eng::CanvasGroup> _groupCached;
};

}  // namespace OrvikCore::Game
