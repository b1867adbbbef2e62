#pragma once

#include "idle_arcade/signals/GraduallyPayingSignals.h"
#include "idle_arcade/signals/MainCharacterSignals.h"
#include "idle_arcade/signals/MiniGameSignals.h"
#include "idle_arcade/signals/MiscSignals.h"
#include "idle_arcade/signals/ProductStorageSignals.h"
#include "idle_arcade/signals/RoomSignals.h"
#include "idle_arcade/signals/VisitorEscapeSignals.h"
#include "idle_arcade/signals/VisitorSignals.h"
#include "idle_arcade/signals/VisitorStackingSignals.h"

namespace OrvikSDK::Modules::IdleArcade {

// The module's signals of the scene and room hubs, one group per topic, each group in its own file
// beside this one.
class IASgnl {
public:
    using Misc = Signals::Misc;
    using RoomSignals = Signals::RoomSignals;
    using VisitorStackingSignals = Signals::VisitorStackingSignals;
    using GraduallyPayingSignals = Signals::GraduallyPayingSignals;
    using VisitorEscapeSignals = Signals::VisitorEscapeSignals;
    using MainCharacterSignals = Signals::MainCharacterSignals;
    using VisitorSignals = Signals::VisitorSignals;
    using MiniGameSignals = Signals::MiniGameSignals;
    using ProductStorageSignals = Signals::ProductStorageSignals;
};

}  // namespace OrvikSDK::Modules::IdleArcade
