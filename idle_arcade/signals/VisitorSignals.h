/*
 * Declares the signal types that report on a visitor, with raw pointers as payloads to types that
 * are just forward-declared here. The argument order differs between the two-argument signals:
 * Interact passes the acting character first and the visitor second, while AcceptProduct passes
 * the visitor first and the product second.
 */
#pragma once

#include "signals_toolkit/signals/ASignal.h"

namespace OrvikSDK::Modules::IdleArcade {
class InteractorCharacterModel;
class ProductView;
class VisitorCharacterModel;
}  // namespace OrvikSDK::Modules::IdleArcade

namespace OrvikSDK::Modules::IdleArcade::Signals {

// A visitor's way through a room, each on the hub of the visitor's room.
class VisitorSignals {
public:
    class Spawn : public OrvikSignals::ASignal<VisitorCharacterModel*> {};
    class Enter : public OrvikSignals::ASignal<VisitorCharacterModel*> {};
    class Drop : public OrvikSignals::ASignal<VisitorCharacterModel*> {};
    class ReachedWaitSpot : public OrvikSignals::ASignal<VisitorCharacterModel*> {};
    // The main character's hands carrier drops its products on this signal when the first argument
    // is its own interactor.
    class Interact : public OrvikSignals::ASignal<InteractorCharacterModel*, VisitorCharacterModel*> {};
    class AddedToProcessing : public OrvikSignals::ASignal<VisitorCharacterModel*> {};
    class StartProcessing : public OrvikSignals::ASignal<VisitorCharacterModel*> {};
    class StopProcessing : public OrvikSignals::ASignal<VisitorCharacterModel*> {};
    class AcceptProduct : public OrvikSignals::ASignal<VisitorCharacterModel*, ProductView*> {};
};

}  // namespace OrvikSDK::Modules::IdleArcade::Signals
