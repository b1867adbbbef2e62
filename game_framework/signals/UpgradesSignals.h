#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikCore::Game {

// Whether anything can be bought now, from the upgrades availability watch.
class UpgradesSignals {
public:
    class UpgradeIsAvailable : public OrvikSignals::ASignal<> {};
    class UpgradeIsNotAvailable : public OrvikSignals::ASignal<> {};
};

}  // namespace OrvikCore::Game
