#pragma once

#include "idle_arcade/installers/room/RoomInstaller.h"

namespace IdleArcadeTest {

// A room whose visitors the player picks up: a visitor's pick-up goes on to the scene, where the
// player's shoulder and hands hear it, as in the game's processing rooms.
class VisitorsRoomInstaller : public OrvikSDK::Modules::IdleArcade::RoomInstaller {
protected:
    void BindSignalHubInternal(OrvikSignals::SignalHub& roomContextHub) override;
};

}  // namespace IdleArcadeTest
