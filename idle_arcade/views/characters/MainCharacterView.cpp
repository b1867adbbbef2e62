/*
 * Gives the player character explicit start and stop calls beside the speed-driven Moving, and
 * fires its bills animation.
 */
#include "idle_arcade/views/characters/MainCharacterView.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(MainCharacterView);

int MainCharacterView::RainBillsTrigger() {
    static const int hash = Eng::Animator::StringToHash("RainBills");
    return hash;
}

void MainCharacterView::Fields(Eng::FieldVisitor& v) {
    InteractorCharacterView::Fields(v);
    v.Field("rainBillsPoint", _rainBillsPoint);
}

void MainCharacterView::StartMoving() {
    // The flag changes before the signal; no speed is written until Moving is called.
    SetIsMoving(true);
    onStartMoving.Dispatch();
}

void MainCharacterView::StopMoving() {
    SetIsMoving(false);
    // Both parameters are zeroed before listeners hear of the stop.
    ValidateLocomotion();
    onStopMoving.Dispatch();
}

void MainCharacterView::SetRainBills() {
    if (Eng::Animator* a = animator()) a->SetTrigger(RainBillsTrigger());
}

}  // namespace OrvikSDK::Modules::IdleArcade
