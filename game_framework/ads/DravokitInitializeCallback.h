#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/data/SceneEvent.h"
#include "engine/scene/Behaviour.h"

namespace OrvikCore::Game {

// Raises its wired event once the mediation kit has initialised, then removes itself unless told
// to stay. When the kit was ready before this component woke, the event is raised at the
// component's first frame instead, so whatever waits on it still starts.
class DravokitInitializeCallback : public Eng::Behaviour {
public:
    Eng::SceneEvent onInitialize;
    bool destroyAfterInitialize = true;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Fields(Eng::FieldVisitor& v) override;

private:
    void OnInitialized();

    int _listener = 0;
    bool _readyAtWake = false;
};

}  // namespace OrvikCore::Game
