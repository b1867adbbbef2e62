/*
 * Makes a visitor's Interact signal on the room's hub travel on to the parent hub, so listeners
 * outside the room receive it too.
 */
#include "tests/idle_arcade/support/VisitorsRoomInstaller.h"

#include "engine/data/TypeRegistry.h"
#include "idle_arcade/signals/IASgnl.h"
#include "signals_toolkit/signals/SignalHub.h"

namespace IdleArcadeTest {

ENG_REGISTER_TYPE(VisitorsRoomInstaller);

void VisitorsRoomInstaller::BindSignalHubInternal(OrvikSignals::SignalHub& roomContextHub) {
    roomContextHub.Get<OrvikSDK::Modules::IdleArcade::IASgnl::VisitorSignals::Interact>()->dispatchToParent(true);
}

}  // namespace IdleArcadeTest
