#pragma once

#include <memory>

#include "engine/routines/Routine.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "game_framework/providers/EngineEventProvider.h"

namespace OrvikSDK::Modules::IdleArcade {

class VisitorCharacterModel;
class VisitorWaitSpots;

// Sends a visitor that has come in to the free waiting spot closest to it, as soon as one is free.
class VisitorWaitingController : public OrvikCore::Game::ControllerInternal<> {
public:
    // How often a visitor without a free spot looks again, in seconds.
    static constexpr float kPollInterval = 0.25f;
    // The settle onto the spot, in seconds.
    static constexpr float kSettleDuration = 0.3f;

    VisitorWaitSpots* waitSpots = nullptr;
    OrvikCore::Game::EngineEventProvider* uep = nullptr;

    ~VisitorWaitingController() override;
    void Construct() override;

    void RunMoveToWaitSpot(VisitorCharacterModel* visitorModel);

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    Eng::Routine MoveToWaitSpot(std::weak_ptr<VisitorCharacterModel> visitor);

    OrvikSignals::CallbackHandle _enter;
};

}  // namespace OrvikSDK::Modules::IdleArcade
