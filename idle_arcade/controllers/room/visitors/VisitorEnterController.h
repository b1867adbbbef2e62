#pragma once

#include <memory>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "game_framework/providers/EngineEventProvider.h"

namespace OrvikSDK::Modules::IdleArcade {

class IVisitorEnterPath;
class InteractorCharacterModel;
class VisitorCharacterModel;

// Walks a room's new and dropped visitors in along the entry path, and stops a visitor that a
// character picks up.
class VisitorEnterController : public OrvikCore::Game::ControllerInternal<> {
public:
    // Within this distance of a path point (on the floor plane) the visitor heads for the next one.
    static constexpr float kPointReachedDistance = 0.8f;
    // How far a dropped visitor may land from where it was dropped, on each floor axis.
    static constexpr float kDropScatter = 0.5f;

    OrvikCore::Game::EngineEventProvider* uep = nullptr;
    IVisitorEnterPath* enterPath = nullptr;

    ~VisitorEnterController() override;
    void Construct() override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void OnSpawn(VisitorCharacterModel* visitor);
    void OnDrop(VisitorCharacterModel* visitor);
    void OnInteract(InteractorCharacterModel* interactor, VisitorCharacterModel* visitor);
    void StartEnter(VisitorCharacterModel* visitor);
    Eng::Routine RunEnter(std::weak_ptr<VisitorCharacterModel> visitor);

    std::vector<OrvikSignals::CallbackHandle> _subscriptions;
};

}  // namespace OrvikSDK::Modules::IdleArcade
