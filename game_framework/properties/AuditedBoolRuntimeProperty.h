#pragma once

#include "game_framework/properties/ActionPermissionAuditor.h"
#include "game_framework/properties/RuntimeProperty.h"
#include "signals_toolkit/signals/TheSignal.h"

namespace OrvikCore::Game {

// True while any party holds it. onChange reports true when the first holder arrives and false
// when the last one leaves; it looks only at the count after the call, so holding again with
// the only holder reports true again, and releasing an empty flag reports false again.
class AuditedBoolRuntimeProperty : public RuntimeProperty<bool> {
public:
    bool value() const override { return _permissionAuditor.hasBlockers(); }

    void On(const void* id);
    void Off(const void* id);

    OrvikSignals::TheSignal<bool> onChange;

private:
    ActionPermissionAuditor _permissionAuditor;
};

}  // namespace OrvikCore::Game
