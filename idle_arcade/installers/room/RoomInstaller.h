#pragma once

#include "engine/di/Context.h"
#include "engine/scene/Ref.h"
#include "signals_toolkit/signals/SignalHub.h"

namespace OrvikSDK::Modules::IdleArcade {

class Room;

// The installer of every room context: the room of its object, the tunnel that hands the room's
// state-switched controllers to the scene, the room's sensor, and the room's own hub below the
// scene's. A room forwards to the scene what scene-level listeners need from every room.
class RoomInstaller : public Eng::Di::MonoInstaller {
public:
    // The scene hub, also bound in the room under "Scene".
    OrvikSignals::SignalHub* sceneHub = nullptr;

    void InstallBindings() override;
    // The Room of the installer's object, found once.
    Room* room();

    void Fields(Eng::FieldVisitor&) override {}

protected:
    void Inject(Eng::Di::Injector& in) override;
    // Marks more classes of the room's hub to go to the scene as well; the base marks none.
    virtual void BindSignalHubInternal(OrvikSignals::SignalHub& roomContextHub) { (void)roomContextHub; }

private:
    void BindSignalHub();

    Eng::Ref<Room> _room;
};

}  // namespace OrvikSDK::Modules::IdleArcade
